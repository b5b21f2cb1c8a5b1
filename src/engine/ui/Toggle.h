#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Listeners.h"

namespace engine {

/// An on/off switch.
class Toggle : public Control, public IPointerClickHandler {
public:
    /// Active only while on, and only while off. Either may be absent.
    Ref<SceneObject> onMark;
    Ref<SceneObject> offMark;
    /// Also for changes made by code.
    Listeners<bool> onValueChanged;

    bool IsOn() const { return m_isOn; }
    void SetOn(bool on);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreate() override { ShowState(); }

private:
    friend struct ToggleReflection;

    void ShowState();

    bool m_isOn = false;
};

} // namespace engine
