#pragma once

#include <optional>
#include <vector>

#include "engine/ui/Pointer.h"

namespace engine {

class InputField;

/// Hands the pointer to the UI at the start of every frame, and keeps the keyboard focus.
class UiInput {
public:
    /// A control, and a screen point at which a tap reaches it.
    struct Reachable {
        Ref<SceneObject> object;
        Vec2 point;
    };

    /// The one switch for all UI input. Switching it off drops a press that is under way.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    /// The frontmost object that stops the pointer at that screen point, whether or not input is on.
    static Ref<SceneObject> HitTest(Vec2 screenPoint);
    static bool IsOverUi(Vec2 screenPoint) { return HitTest(screenPoint) != nullptr; }

    /// Every control that a tap would work now.
    static std::vector<Reachable> ReachableControls();
    /// A point at which a tap reaches the object, which may also be a mere part of a control or a screen. None when it
    /// is hidden, covered or switched off.
    static std::optional<Vec2> TapPoint(const SceneObject& object);

    static Ref<InputField> Focus();
    /// Null takes the focus away.
    static void SetFocus(Ref<InputField> field);
    /// The same without an end of edit, for a field that is going away.
    static void DropFocus();
    /// True while a field's end of edit is caused by the focus moving away, and false when it is caused by Enter.
    static bool IsChangingSelection();
};

} // namespace engine
