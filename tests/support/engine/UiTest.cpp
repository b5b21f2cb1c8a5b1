/*
 * Plays the part of a player by building SDL events and passing them to Input::Handle, as a real
 * mouse or keyboard would cause. Each public call then runs a frame, so that the game has reacted
 * when it returns. A button event is preceded by a motion to the same point, which puts the
 * pointer there first.
 */
#include "support/engine/UiTest.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/app/Input.h"
#include "engine/render/Window.h"
#include "engine/ui/UiInput.h"
#include "support/engine/EngineTest.h"

using namespace engine;

namespace support {
namespace {

void SendMotion(Vec2 point) {
    // Points count y from the opposite edge to SDL's: in a window 720 high, y = 100 is sent as
    // 620.
    Input::Handle({.motion = {.type = SDL_MOUSEMOTION, .x = int(point.x), .y = Window::Height() - int(point.y)}});
}

void SendButton(Uint32 type, Vec2 point) {
    SendMotion(point);
    Input::Handle({.button = {.type = type,
                              .button = SDL_BUTTON_LEFT,
                              .state = type == SDL_MOUSEBUTTONDOWN,
                              .x = int(point.x),
                              .y = Window::Height() - int(point.y)}});
}

} // namespace

void PressAt(Vec2 point) {
    SendButton(SDL_MOUSEBUTTONDOWN, point);
    RunFrames(1);
}

void MoveTo(Vec2 point) {
    SendMotion(point);
    RunFrames(1);
}

void ReleaseAt(Vec2 point) {
    SendButton(SDL_MOUSEBUTTONUP, point);
    RunFrames(1);
}

// Press and release arrive within one frame, whereas PressAt followed by ReleaseAt spreads them
// over two.
void TapAt(Vec2 point) {
    SendButton(SDL_MOUSEBUTTONDOWN, point);
    ReleaseAt(point);
}

void Tap(Ref<SceneObject> object) {
    const auto point = UiInput::TapPoint(*object);
    ASSERT_TRUE(point) << object->Path() << " cannot be reached";
    TapAt(*point);
}

void TurnWheel(Vec2 point, int notches) {
    SendMotion(point);
    Input::Handle({.wheel = {.type = SDL_MOUSEWHEEL, .y = notches, .preciseY = float(notches)}});
    RunFrames(1);
}

void TypeText(std::string_view text) {
    // One byte of the event's array is kept for the terminator. With SDL2's 32 bytes, a text of 40
    // goes out as 31 and then 9.
    constexpr size_t kBytesPerEvent = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
    for (size_t start = 0; start < text.size(); start += kBytesPerEvent) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        // The copy writes no terminator; the zeroed event supplies it.
        text.copy(event.text.text, kBytesPerEvent, start);
        Input::Handle(event);
    }
    RunFrames(1);
}

void PressKey(std::string_view name) {
    const SDL_Keysym key{.sym = SDL_GetKeyFromName(std::string(name).c_str())};
    Input::Handle({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = key}});
    Input::Handle({.key = {.type = SDL_KEYUP, .keysym = key}});
    RunFrames(1);
}

} // namespace support
