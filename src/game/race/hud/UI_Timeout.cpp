/*
 * Runs the time limit that TIMEOUT_STARTED opens, measured in network time from the moment the
 * event carries. OnUpdate works out the remainder each time, shows its last seconds and emits
 * TIMEOUT_EXPIRED once it is below zero.
 */
#include "game/race/hud/UI_Timeout.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Label.h"
#include "game/core/events/RaceEvent.h"
#include "game/shell/Globals.h"
#include "platform/room/RoomService.h"

namespace Trevalon {
namespace {

constexpr double kShownSeconds = 4;

} // namespace

REFLECT(UI_Timeout, View).Field("timeoutText", &UI_Timeout::timeoutText);

void UI_Timeout::OnViewShow() {
    timeoutText->GetObject()->SetActive(false);
    m_timeoutStarted = m_localPlayerFinished = false;
    m_startTime = lastTimeLeft = -1;
    isVisible = true;

    On<RaceEvent>(RaceEvent::TIMEOUT_STARTED, [this](const RaceEvent& e) {
        // Only the first start counts; a repeat while the clock runs must not move it.
        if (!std::exchange(m_timeoutStarted, true)) m_startTime = e.networkTime;
    });
    On<RaceEvent>(RaceEvent::LOCAL_PLAYER_FINISHED, [this] { m_localPlayerFinished = true; });
}

void UI_Timeout::OnUpdate() {
    if (!isVisible || !m_timeoutStarted) return;
    const double left = Globals::RACE_TIMEOUT_AFTER_FINISH - (platform::RoomService::NetworkTime() - m_startTime);
    // A local finish hides the count but does not stop the clock, so the expiry is still
    // announced.
    const bool showsCount = left >= 0 && left < kShownSeconds && !m_localPlayerFinished;
    timeoutText->GetObject()->SetActive(showsCount);

    if (left < 0) {
        m_timeoutStarted = false;
        RaceEvent::Emit(RaceEvent::TIMEOUT_EXPIRED);
    } else if (showsCount && static_cast<int>(left) != lastTimeLeft) {
        lastTimeLeft = static_cast<int>(left);
        timeoutText->SetText(std::to_string(lastTimeLeft));
        RaceEvent::Emit(RaceEvent::TIMEOUT_COUNTDOWN_STEP);
    }
}

} // namespace Trevalon
