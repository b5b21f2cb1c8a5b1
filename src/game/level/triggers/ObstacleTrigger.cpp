/*
 * Tags its object as a trigger, sizes the deadly box and works out where a racer respawns. With a
 * LevelDecoration on the object, the slot's cells overwrite width and height; without one, the
 * values already set hold. The respawn point is a local offset, whose world position is also
 * recorded on start.
 */
#include "game/level/triggers/ObstacleTrigger.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/shell/Globals.h"

namespace Trevalon {

REFLECT_ENUM(DamageType, {"WEAPON_OBSTACLE", DamageType::WEAPON_OBSTACLE}, {"WEAPON_FIRE", DamageType::WEAPON_FIRE});

REFLECT(ObstacleTrigger, BaseTrigger)
    .Field("m_respawnPosition", &ObstacleTrigger::m_respawnPosition)
    .Field("instantKill", &ObstacleTrigger::instantKill)
    .Field("fixedSpawnPosition", &ObstacleTrigger::fixedSpawnPosition)
    .Field("customRespawnTime", &ObstacleTrigger::customRespawnTime)
    .Field("respawnTime", &ObstacleTrigger::respawnTime)
    .Field("DamageType", &ObstacleTrigger::DamageType);

void ObstacleTrigger::OnCreate() { GetObject()->SetTag(Globals::TAG_TRIGGER); }

void ObstacleTrigger::OnStart() { m_fixedRespawnWorldPosition = GetTransform()->TransformPoint(m_respawnPosition); }

Vec3 ObstacleTrigger::RespawnPosition() {
    const Vec3 present = GetTransform()->TransformPoint(m_respawnPosition);
    // A stored position near zero counts as not yet recorded, so a call before OnStart fills it in
    // from the present place.
    if (Near(m_fixedRespawnWorldPosition, Vec3(0))) m_fixedRespawnWorldPosition = present;
    return fixedSpawnPosition ? m_fixedRespawnWorldPosition : present;
}

void ObstacleTrigger::UpdateColliderSize() {
    const Ref<LevelDecoration> slot = GetComponent<LevelDecoration>();
    if (!slot) return FitBox();
    const Vec3 cell = GetBoundinBoxSize(slot->Size());
    width = cell.x * static_cast<float>(slot->CellSizeX());
    height = cell.y;
    // The first cell stays centred on the origin and the others extend right: 3 cells of width 3
    // give a centre of 3 and a span from -1.5 to 7.5.
    FitBox((width - cell.x) / 2);
}

Vec3 ObstacleTrigger::GetBoundinBoxSize(DecorationSize size) {
    return size == DecorationSize::SMALL ? Vec3(3) : LevelDecoration::GetBoundinBoxSize(size);
}

} // namespace Trevalon
