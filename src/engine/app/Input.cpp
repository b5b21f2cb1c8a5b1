/*
 * Turns SDL's events into state that the game can poll. `Handle` sorts each event it knows into
 * what lasts, such as held keys and the pointer's place, and what happened since the last
 * `EndFrame`, gathered in `changes`. The queries only read, so several callers can see the same
 * press. `EndFrame` has to run after they have had their turn, or the press would show again in
 * the next frame.
 */
#include "engine/app/Input.h"

#include <SDL.h>

#include <memory>
#include <set>

#include "engine/app/Device.h"

namespace engine {
namespace {

using Keys = std::set<std::string, std::less<>>;

/// What lasts for one frame only.
struct Changes {
    bool pointerPressed = false;
    bool pointerReleased = false;
    bool rightButtonPressed = false;
    Vec2 wheel;
    Keys pressedKeys;
    Keys typedKeys;
    /// Typed while a Ctrl key was down, which a quick chord may have let go of again by the end of the frame.
    Keys typedWithCtrl;
    std::string text;
};

Changes changes;
Keys heldKeys;
Vec2 pointer;
bool isPointerHeld = false;
bool isTyping = false;

// SDL counts y down from the top, the game up from the bottom: with a height of 720, a y of 20
// becomes 700.
void MovePointer(int x, int y) { pointer = {x, Device::ScreenSize().y - static_cast<float>(y)}; }

void HandleButton(const SDL_MouseButtonEvent& event) {
    if (event.button == SDL_BUTTON_RIGHT && event.state == SDL_PRESSED) changes.rightButtonPressed = true;
    if (event.button != SDL_BUTTON_LEFT) return;
    MovePointer(event.x, event.y);
    // Press and release are noted apart from the held state, so a click that starts and ends
    // within one frame still shows as both.
    isPointerHeld = event.state == SDL_PRESSED;
    (isPointerHeld ? changes.pointerPressed : changes.pointerReleased) = true;
}

void HandleKey(const SDL_KeyboardEvent& event) {
    // Queries must spell keys as SDL names them, such as "Space" or "Left Ctrl".
    const std::string name = SDL_GetKeyName(event.keysym.sym);
    if (event.state == SDL_RELEASED) {
        heldKeys.erase(name);
        return;
    }
    const bool ctrlDown =
        (event.keysym.mod & KMOD_CTRL) != 0 || heldKeys.contains("Left Ctrl") || heldKeys.contains("Right Ctrl");
    heldKeys.insert(name);
    changes.typedKeys.insert(name);
    if (ctrlDown) changes.typedWithCtrl.insert(name);
    // Repeats of a key held down count as typed but not as pressed, so a press shows once however
    // long the key stays down.
    if (!event.repeat) changes.pressedKeys.insert(name);
}

} // namespace

Vec2 Input::PointerPosition() { return pointer; }
bool Input::PointerPressed() { return changes.pointerPressed; }
bool Input::PointerHeld() { return isPointerHeld; }
bool Input::PointerReleased() { return changes.pointerReleased; }
bool Input::RightButtonPressed() { return changes.rightButtonPressed; }
Vec2 Input::Wheel() { return changes.wheel; }
bool Input::KeyPressed(std::string_view name) { return changes.pressedKeys.contains(name); }
bool Input::KeyTyped(std::string_view name) { return changes.typedKeys.contains(name); }
bool Input::KeyHeld(std::string_view name) { return heldKeys.contains(name); }
bool Input::KeyTypedWithCtrl(std::string_view name) { return changes.typedWithCtrl.contains(name); }
// While the player is typing, a space belongs to the text and is no tap.
bool Input::TapKeyPressed() { return !isTyping && KeyPressed("Space"); }
const std::string& Input::TypedText() { return changes.text; }
void Input::SetTyping(bool typing) { isTyping = typing; }

std::string Input::ClipboardText() {
    // SDL hands over a buffer that the caller must release with `SDL_free`.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Input::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION: MovePointer(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
        // Added up, as several wheel events can arrive within one frame.
        case SDL_MOUSEWHEEL: changes.wheel += Vec2(event.wheel.x, event.wheel.y); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_TEXTINPUT: changes.text += event.text.text; break;
        default: break;
    }
}

// Held keys, the pointer and the typing flag lie outside `changes` and so carry over.
void Input::EndFrame() { changes = {}; }

} // namespace engine
