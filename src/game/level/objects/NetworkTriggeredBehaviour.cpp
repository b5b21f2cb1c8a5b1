/*
 * Holds a level object's cycle back until a race event brings the shared start time, then runs it
 * on every update. The network clock is read once, when the cycle starts; from there the local
 * game clock carries the time on.
 */
#include "game/level/objects/NetworkTriggeredBehaviour.h"

#include "engine/app/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/core/events/RaceEvent.h"
#include "platform/room/RoomService.h"

namespace Trevalon {

REFLECT(NetworkTriggeredBehaviour, Component);

void NetworkTriggeredBehaviour::OnEnable() {
    On<RaceEvent>(RaceEvent::RACE_SYNC_OBJECTS_WITH_TIME, [this](const RaceEvent& e) { m_startTime = e.networkTime; });
    On<RaceEvent>(RaceEvent::RACE_IS_ENDING, &NetworkTriggeredBehaviour::OnRaceClosing);
}

void NetworkTriggeredBehaviour::OnUpdate() {
    if (!m_startTime) return;
    if (!m_isRunning) {
        networkStartTimeDiff = static_cast<float>(platform::RoomService::NetworkTime() - *m_startTime);
        startLocalTime = Time::Now();
        m_isRunning = true;
        OnStarted();
    }
    OnRunning();
}

float NetworkTriggeredBehaviour::SecondsSinceStartTime() const {
    // An object that starts 3 seconds late has a diff of 3, so 2 seconds later this gives 5.
    return static_cast<float>(Time::Now() - startLocalTime) + networkStartTimeDiff;
}

} // namespace Trevalon
