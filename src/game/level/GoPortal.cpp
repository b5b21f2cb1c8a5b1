/*
 * Runs the start countdown of a race, lighting the portal's sprites and raising the race events in
 * step. COUNTDOWN_STARTED sets the start time and launches the CountDown routine, which waits on
 * the network clock and ends with RACE_STARTED.
 */
#include "game/level/GoPortal.h"

#include <utility>

#include "engine/motion/Tween.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/core/events/RaceEvent.h"
#include "game/shell/Globals.h"
#include "platform/room/RoomService.h"

namespace Trevalon {
namespace {

constexpr double kSecondsToFirstLight = 2.5;
constexpr float kSecondsPerLight = 1;
constexpr float kFadeSeconds = 2;

Ref<GoPortal> instance;

} // namespace

REFLECT(GoPortal, Component)
    .Field("countdownSprites", &GoPortal::countdownSprites)
    .Field("eyesSprite", &GoPortal::eyesSprite)
    .Field("goPortalCenter", &GoPortal::goPortalCenter);

Ref<GoPortal> GoPortal::Get() { return instance; }

void GoPortal::OnCreate() {
    if (instance) instance->DestroyComponent();
    instance = this;
    On(RaceEvent::COUNTDOWN_STARTED, &GoPortal::OnCountdownStarted);
}

void GoPortal::OnEnable() {
    // ShowLight fades in only lights whose alpha is exactly 0.
    const Color unlit = Color::White().WithAlpha(0);
    for (const auto& light : countdownSprites) {
        if (light) light->color = unlit;
    }
    if (eyesSprite) eyesSprite->color = unlit;
    m_startCountdownAtTime = -1;
}

void GoPortal::OnCountdownStarted(const RaceEvent& e) {
    GetObject()->SetActive(true);
    // Set after the activation because OnEnable resets this field to -1. A networkTime of 100 puts
    // the first light at 102.5 on the network clock, however late the event arrives before then.
    m_startCountdownAtTime = e.networkTime + kSecondsToFirstLight;
    StartRoutine(CountDown());
}

Routine GoPortal::CountDown() {
    ShowEyes();
    while (platform::RoomService::NetworkTime() < m_startCountdownAtTime) co_await Wait::NextFrame();

    // With a TIME_COUNTDOWN of 3, steps come at 0, 1 and 2 seconds, ALMOST_READY goes with the
    // last, and the race starts at about 3. Each fade outlasts its step, so neighbouring lights
    // overlap.
    for (int light = 1; light <= Globals::TIME_COUNTDOWN; ++light) {
        ShowLight(light, kFadeSeconds);
        RaceEvent::Emit(RaceEvent::COUNTDOWN_STEP);
        if (light == Globals::TIME_COUNTDOWN) RaceEvent::Emit(RaceEvent::COUNTDOWN_ALMOST_READY);
        co_await Wait::Seconds(kSecondsPerLight);
    }
    RaceEvent::Emit(RaceEvent::RACE_STARTED);
}

Ref<SpriteRenderer> GoPortal::Light(int idx) const {
    // Maps the 1-based number to the list; a number outside it gives null.
    return idx >= 1 && idx <= std::ssize(countdownSprites) ? countdownSprites[idx - 1] : nullptr;
}

void GoPortal::ShowLight(int idx, float seconds) {
    const Ref<SpriteRenderer> light = Light(idx);
    if (light && light->color.a == 0) Tween::Fade(light, 1, seconds);
}

void GoPortal::HideLight(int idx, float seconds) { Tween::Fade(Light(idx), 0, seconds); }

void GoPortal::ShowEyes() {
    // The exchange sets the flag and returns its old value, so repeated calls start no second
    // fade.
    if (!std::exchange(eyesVisible, true)) Tween::Fade(eyesSprite, 1, kFadeSeconds);
}

} // namespace Trevalon
