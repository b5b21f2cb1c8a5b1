#pragma once

#include "engine/scene/Routine.h"
#include "game/characters/CharacterBehaviour.h"
#include "game/characters/rig/FaceExpressionType.h"
#include "game/core/events/IGameEvent.h"

namespace Trevalon {

struct PlayerEvent;
struct RaceEvent;

/// Takes a racer through the phases of a race, from its start spot to its pose on the podium, and keeps the local
/// player's count of kills and deaths.
class CharacterRaceEvents : public CharacterBehaviour, public IGameEvent {
public:
    void OnAwake() override;

    /// Places count from 1 here.
    static FaceExpressionType FinishPlaceToFace(int place);

private:
    void OnLateUpdate() override { FinishLineCheck(); }
    void OnDestroy() override { Disconnected(); }

    void OnArrange();
    void CreateClone();
    void OnRaceStarted();
    void EquipGear();

    void FinishLineCheck();
    void FinishWithoutMaster();
    void OnPlayerFinished(const RaceEvent& e);
    Routine RunToFinishLine(Vec3 finishPosition, int finishIndex);
    Wait JumpOntoPodium(Vec3 finishPosition);
    void ReportPlatformReached(Vec3 finishPosition, int finishIndex);
    void OnReachedPlatform(const RaceEvent& e);
    bool IsOwnRecord(const Table& record) const;

    void OnPlayerDied(const PlayerEvent& e);
    void OnKill(const PlayerEvent& e);
    void Disconnected();

    /// The copy of the body that poses on the podium.
    Ref<SceneObject> m_clone;
};

} // namespace Trevalon
