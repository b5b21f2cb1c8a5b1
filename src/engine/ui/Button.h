#pragma once

#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/Listeners.h"

namespace engine {

class Button : public Control, public IPointerClickHandler {
public:
    Listeners<> onClick;
    /// Lets a template bind the click: the name of a reflected method of the nearest component, on this object or above
    /// it, that has one. It runs before the listeners, and clearing those leaves it alone.
    std::string calls;

    void OnPointerClick(const PointerEvent& event) override;

private:
    void CallNamedMethod();
};

} // namespace engine
