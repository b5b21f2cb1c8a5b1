#pragma once

#include "game/level/scenery/LevelDecoration.h"
#include "game/level/triggers/BaseTrigger.h"

namespace Trevalon {

/// Dodges name these as text.
enum class DamageType { WEAPON_OBSTACLE, WEAPON_FIRE };

/// Kills the racer that enters it. With a LevelDecoration on its object, it covers that slot's cells.
class ObstacleTrigger : public BaseTrigger {
public:
    /// Kills the invincible too.
    bool instantKill = false;
    /// The respawn point stays where it was on the first frame when the volume moves.
    bool fixedSpawnPosition = false;
    bool customRespawnTime = false;
    float respawnTime = 0;
    Trevalon::DamageType DamageType = Trevalon::DamageType::WEAPON_OBSTACLE;
    /// For authoring tools.
    Vec3 StartRespawnPosition{0};

    /// In the world.
    Vec3 RespawnPosition();
    void UpdateColliderSize() override;
    /// The deadly part of one cell.
    static Vec3 GetBoundinBoxSize(DecorationSize size);

private:
    friend struct ObstacleTriggerReflection;

    void OnCreate() override;
    void OnStart() override;

    Vec3 m_respawnPosition{0};
    Vec3 m_fixedRespawnWorldPosition{0};
};

} // namespace Trevalon
