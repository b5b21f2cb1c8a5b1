#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Keeps an object of the world on the bottom left corner of its own rectangle.
class UI_RectToWorld : public Component {
public:
    Ref<Transform> target;

private:
    void OnUpdate() override;
};

} // namespace Trevalon
