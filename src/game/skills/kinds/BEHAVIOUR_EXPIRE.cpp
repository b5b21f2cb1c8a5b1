/*
 * Ends a skill after Duration seconds, or at once when Duration is zero. The timer and a
 * deactivation event with the same network id both end in RunExpire, which other code may call
 * too. Taps only shorten the running timer through AddTime.
 */
#include "game/skills/kinds/BEHAVIOUR_EXPIRE.h"

#include <cmath>
#include <utility>

#include "engine/reflect/Reflect.h"
#include "game/characters/Character.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/lua/LuaReader.h"
#include "game/core/timing/TimerTask.h"
#include "game/skills/SkillNetworkEvent.h"
#include "game/skills/kinds/BEHAVIOUR_DEACTIVATE.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_EXPIRE, SkillBehaviour)
    .Property("Duration", &BEHAVIOUR_EXPIRE::Duration)
    .Property("TapToExpire", &BEHAVIOUR_EXPIRE::TapToExpire)
    .Field("OnExpire", &BEHAVIOUR_EXPIRE::OnExpire);

void BEHAVIOUR_EXPIRE::OnInit(const Value& data) { LuaReader::ReadClassData(this, data); }

void BEHAVIOUR_EXPIRE::OnCast() {
    // A tolerance instead of an exact zero test; this path sets up neither a timer nor listeners.
    if (std::abs(Duration) < 1e-6f) return RunExpire();
    SetupTimer();
    Listen(SkillNetworkEvent::BEHAVIOUR_DEACTIVATE, &BEHAVIOUR_EXPIRE::OnEndedElsewhere);
}

void BEHAVIOUR_EXPIRE::SetupTimer() {
    waitTimer = After(Duration, Keeping(&BEHAVIOUR_EXPIRE::RunExpire));
    if (TapToExpire > 0) Listen(PlayerEvent::ON_RACE_TAP, &BEHAVIOUR_EXPIRE::OnTap);
}

void BEHAVIOUR_EXPIRE::OnTap(const PlayerEvent&) {
    if (caster == Character::LocalPlayer) AddTime(-TapToExpire);
}

void BEHAVIOUR_EXPIRE::OnEndedElsewhere(const SkillNetworkEvent& e) {
    if (e.networkID == networkID) RunExpire();
}

void BEHAVIOUR_EXPIRE::AddTime(float seconds) {
    // With a Duration of 5 and a TapToExpire of 0.5, two taps leave 4 seconds. There is no timer
    // after a cast with zero Duration.
    if (waitTimer) waitTimer->Duration += seconds;
}

void BEHAVIOUR_EXPIRE::RunExpire() {
    // OnExpire is emptied before it is called, so a second RunExpire, even one from inside the
    // callback, can't call it again.
    if (const auto expire = std::exchange(OnExpire, nullptr)) expire();
    LateDeactivate();
    if (IsRemote) BEHAVIOUR_DEACTIVATE::EndEverywhere(*this, caster);
}

} // namespace Trevalon
