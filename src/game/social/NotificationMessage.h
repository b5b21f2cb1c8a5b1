/*
 * Gives Notifications the label to fill and the group to fade.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// The parts of one toast.
class NotificationMessage : public Component {
public:
    Ref<CanvasGroup> group;
    Ref<Label> message;
    Ref<RectTransform> background;

private:
    // A finished fade leaves the alpha of a reused toast at 0.
    void OnEnable() override { group->alpha = 1; }
};

} // namespace Trevalon
