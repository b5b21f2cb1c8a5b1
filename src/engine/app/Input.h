#pragma once

#include <string>
#include <string_view>

#include "engine/app/Math.h"

union SDL_Event;

namespace engine {

/// This frame's mouse and keyboard. The left mouse button stands for the one touch.
/// Keys go by their SDL names: "Escape", "Space", "Return", "Backspace", "Left", "A".
class Input {
public:
    /// In screen pixels from the bottom left.
    static Vec2 PointerPosition();
    /// A quick click is both pressed and released in one frame.
    static bool PointerPressed();
    static bool PointerHeld();
    static bool PointerReleased();
    /// For tools alone, since a phone has nothing like it.
    static bool RightButtonPressed();
    /// Notches turned this frame; y is positive away from the player.
    static Vec2 Wheel();

    static bool KeyPressed(std::string_view name);
    /// Pressed, or repeating because it is held.
    static bool KeyTyped(std::string_view name);
    static bool KeyHeld(std::string_view name);
    /// Typed while Ctrl was held, as in Ctrl+A. Ctrl may be up again by now: a quick chord often goes down and up
    /// within one frame.
    static bool KeyTypedWithCtrl(std::string_view name);
    static bool BackPressed() { return KeyPressed("Escape"); }
    /// Space, which is a tap on nothing in particular unless the player is typing.
    static bool TapKeyPressed();

    /// UTF-8 typed this frame.
    static const std::string& TypedText();
    static std::string ClipboardText();
    /// An input field says here whether it has the focus.
    static void SetTyping(bool typing);

    static void Handle(const SDL_Event& event);
    /// Forgets the presses and releases; the loop calls it at the end of a frame.
    static void EndFrame();
};

} // namespace engine
