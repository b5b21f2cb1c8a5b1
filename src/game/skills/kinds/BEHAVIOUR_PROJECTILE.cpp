/*
 * Takes a pooled object as castProduct, hangs helper behaviours on it for network, lifetime,
 * contacts, area and movement, and turns what it touches into casts of the matching child lists.
 * OnCast runs CreateProjectile and then Launch; contacts come back through ResolveCollision and
 * the end of its life through CastOnExpire. Hits on racers are judged where IsLocal holds, while a
 * remote copy enters CastOnPlayerHit from a REMOTE_DATA report. OnDeactivate hands the object back
 * to the pool.
 */
#include "game/skills/kinds/BEHAVIOUR_PROJECTILE.h"

#include "engine/app/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/audio_fx/ParticleFXEvent.h"
#include "game/core/Helpers.h"
#include "game/core/lua/LuaReader.h"
#include "game/core/pools/AssetPool.h"
#include "game/level/RaceWorld.h"
#include "game/level/triggers/ObstacleTrigger.h"
#include "game/shell/Globals.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillNetwork.h"
#include "game/skills/SkillParser.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kinds/BEHAVIOUR_AOE.h"
#include "game/skills/kinds/BEHAVIOUR_COLLIDE.h"
#include "game/skills/kinds/BEHAVIOUR_DODGE.h"
#include "game/skills/kinds/BEHAVIOUR_EMIT.h"
#include "game/skills/kinds/BEHAVIOUR_EXPIRE.h"
#include "game/skills/kinds/BEHAVIOUR_NETWORK.h"

namespace Trevalon {
namespace {

constexpr float kThrowHeight = 1.4f;

} // namespace

REFLECT(BEHAVIOUR_PROJECTILE, SkillBehaviour)
    .Field("Move", &BEHAVIOUR_PROJECTILE::Move)
    .Field("OnExpire", &BEHAVIOUR_PROJECTILE::OnExpire)
    .Field("OnGroundHit", &BEHAVIOUR_PROJECTILE::OnGroundHit)
    .Field("OnObstacleHit", &BEHAVIOUR_PROJECTILE::OnObstacleHit)
    .Field("OnPlayerHit", &BEHAVIOUR_PROJECTILE::OnPlayerHit)
    .Field("AOE", &BEHAVIOUR_PROJECTILE::AOE)
    .Property("Weapon", &BEHAVIOUR_PROJECTILE::Weapon)
    .Property("DestroyOnPlayerHit", &BEHAVIOUR_PROJECTILE::DestroyOnPlayerHit)
    .Property("TargetOnPlayerHit", &BEHAVIOUR_PROJECTILE::TargetOnPlayerHit)
    .Property("Life", &BEHAVIOUR_PROJECTILE::Life)
    .Property("OffsetX", &BEHAVIOUR_PROJECTILE::OffsetX)
    .Field("CollisionOverNetworkEnabled", &BEHAVIOUR_PROJECTILE::CollisionOverNetworkEnabled);

void BEHAVIOUR_PROJECTILE::OnInit(const Value& data) {
    LuaReader::ReadClassData(this, data);
    TargetOnPlayerHit = SkillParser::ReadFlag(data["TargetOnPlayerHit"], true);
    Move = SkillParser::ReadBehaviours(data["Move"]);
    OnExpire = SkillParser::ReadBehaviours(data["OnExpire"]);
    OnGroundHit = SkillParser::ReadBehaviours(data["OnGroundHit"]);
    OnObstacleHit = SkillParser::ReadBehaviours(data["OnObstacleHit"]);
    OnPlayerHit = SkillParser::ReadBehaviours(data["OnPlayerHit"]);
    // Kept as a definition and left null when the data has no such table, which Launch takes to
    // mean no area.
    if (data["AOE"].IsTable())
        AOE =
            std::make_shared<SkillBehaviourDefinition>(SkillBehaviourDefinition{&TypeOf<BEHAVIOUR_AOE>(), data["AOE"]});
}

void BEHAVIOUR_PROJECTILE::OnCast() {
    // The parent supplies the target settings copied below, and its ID, caster and target list are
    // used again on a hit, so nothing is thrown without one.
    if (!parent) return LateDeactivate();
    TargetTags = parent->TargetTags;
    OnTargetDefinitions = parent->OnTargetDefinitions;
    if (CreateProjectile()) Launch();
}

Ref<SceneObject> BEHAVIOUR_PROJECTILE::CreateProjectile() {
    // The resolved name is written back to the field because the pool lookup, the dodge check and
    // the hit event all use it later.
    Weapon = Helpers::Replace(Weapon, "{SETTING}", EnumName(RaceWorld::Theme));
    castProduct = AssetPool::Get(Weapon);
    if (!castProduct) {
        Log::Warning("Missing pool item for: " + Weapon);
        return nullptr;
    }
    castProduct->SetParent(nullptr);
    // A Position near the origin counts as not given. The throw then starts from the caster,
    // shifted along the world axes: a caster at (2, 0, 50) with OffsetX 0.5 throws from (2.5, 1.4,
    // 50).
    castProduct->GetTransform()->SetPosition(
        Near(Position, Vec3(0)) ? caster->GetTransform()->Position() + Vec3(OffsetX, kThrowHeight, 0) : Position);
    castProduct->SetActive(true);
    SkillSystem::AddModifier(castProduct, SkillConstants::MODIFIER_PROJECTILE);
    return castProduct;
}

void BEHAVIOUR_PROJECTILE::Launch() {
    Adopt(Create<BEHAVIOUR_NETWORK>(), castProduct)->Cast();
    // With Life 0 no expiry behaviour is created, so the OnExpire children are not cast.
    if (Life != 0) {
        const auto life = Create<BEHAVIOUR_EXPIRE>();
        life->Duration = Life;
        life->OnExpire = Bind(&BEHAVIOUR_PROJECTILE::CastOnExpire);
        Adopt(life, castProduct)->Cast();
    }
    SetupCollisionOverNetwork();

    const auto contacts = Create<BEHAVIOUR_COLLIDE>();
    contacts->OnCollide = Bind(&BEHAVIOUR_PROJECTILE::ResolveCollision);
    Adopt(contacts, castProduct)->Cast();
    if (AOE) Adopt(Create(*AOE), castProduct)->Cast();
    CastChildren(Move, castProduct);
}

void BEHAVIOUR_PROJECTILE::CastOnExpire() {
    CastChildrenAtTargets(OnExpire, castProduct);
    LateDeactivate();
}

// Each copy handles ground and obstacles for itself. A racer counts only on the local copy, so
// that clients whose copies have drifted apart do not judge the same throw differently.
void BEHAVIOUR_PROJECTILE::ResolveCollision(Ref<Collider> collider) {
    CastOnGroundHit(collider);
    CastOnObstacleHit(collider);
    if (IsLocal) CastOnPlayerHit(collider);
}

void BEHAVIOUR_PROJECTILE::CastOnHit(const Definitions& definitions, Ref<Collider> collider) {
    CastChildren(definitions, castProduct, [&](const Ptr& child) { child->Set("collider", collider); });
}

void BEHAVIOUR_PROJECTILE::CastOnGroundHit(Ref<Collider> collider) {
    if (collider->Tag() == Globals::TAG_GROUND) CastOnHit(OnGroundHit, collider);
}

void BEHAVIOUR_PROJECTILE::CastOnObstacleHit(Ref<Collider> collider) {
    if (collider->Tag() == Globals::TAG_TRIGGER && collider->GetComponent<ObstacleTrigger>())
        CastOnHit(OnObstacleHit, collider);
}

// Runs for a local contact and for a reported one. The dodge check and the report are tied to
// IsLocal, so a remote copy takes the hit as decided and does not send it on. The dodge comes
// before the report, which keeps a dodged hit from reaching the others.
void BEHAVIOUR_PROJECTILE::CastOnPlayerHit(Ref<Collider> collider) {
    const Ref<SceneObject> racer = collider->GetObject();
    if (collider->Tag() != Globals::TAG_PLAYERS || racer == caster) return;
    if (IsLocal && IsDodgedBy(racer)) return;
    if (IsLocal && CollisionOverNetworkEnabled) EmitCollisionOverNetwork(collider);
    if (Weapon.find("WEAPON") != std::string::npos) {
        SkillEvent::Emit(SkillEvent::ON_WEAPON_HITS_PLAYER, {},
                         {.weapon = Weapon, .target = racer, .caster = parent->caster});
    }
    // A reflection replaces the hit: the OnPlayerHit children are not cast, the racer is not
    // offered as a target, and the projectile ends even when DestroyOnPlayerHit is false.
    if (ReflectOff(racer)) return;

    CastOnHit(OnPlayerHit, collider);
    // An invincible racer still sets off the OnPlayerHit children above but is not handed to the
    // parent.
    if (TargetOnPlayerHit && !SkillSystem::HasModifier(racer, SkillConstants::MODIFIER_INVINCIBLE))
        parent->AddTarget(racer);
    if (DestroyOnPlayerHit) LateDeactivate();
}

bool BEHAVIOUR_PROJECTILE::IsDodgedBy(Ref<SceneObject> racer) const {
    const auto dodge = SkillSystem::GetBehaviour<BEHAVIOUR_DODGE>(racer);
    return dodge && dodge->CanProtectAgainstWeapon(Weapon, racer);
}

// A skill "dart" is reflected only if a prototype "dart_reflection" exists. That skill's own ID
// contains "reflection", so it cannot be thrown back again and two reflecting racers do not pass
// it to and fro.
bool BEHAVIOUR_PROJECTILE::ReflectOff(Ref<SceneObject> racer) {
    if (!SkillSystem::HasModifier(racer, SkillConstants::MODIFIER_REFLECTS_PROJECTILES)) return false;
    const std::string reflection = parent->ID + "_reflection";
    if (parent->ID.find("reflection") != std::string::npos || !SkillSystem::HasPrototype(reflection)) return false;
    SkillSystem::Cast(reflection, racer);
    SkillEvent::Emit(SkillEvent::ON_REFLECTED_PROJECTILE, {}, {.caster = caster});
    LateDeactivate();
    return true;
}

void BEHAVIOUR_PROJECTILE::EmitCollisionOverNetwork(Ref<Collider> collider) {
    const std::string racerID = SkillNetwork::FindNetworkID(collider->GetObject());
    // Without a network ID the other clients could not tell which racer was hit, so nothing is
    // sent.
    if (racerID.empty()) return;
    const auto report = Create<BEHAVIOUR_EMIT>();
    report->Type = SkillEvent::REMOTE_DATA;
    report->Param(NetworkParam::NETWORK_ID, racerID);
    // The projectile object is the caster of the report, and OnHitReported compares it to find the
    // reports meant for its own copy.
    report->Caster(castProduct)->SetLocal()->Explicit()->Cast();
}

void BEHAVIOUR_PROJECTILE::SetupCollisionOverNetwork() {
    if (IsRemote) Listen(SkillEvent::REMOTE_DATA, &BEHAVIOUR_PROJECTILE::OnHitReported);
}

void BEHAVIOUR_PROJECTILE::OnHitReported(const SkillEvent& e) {
    // The event also reaches other listening projectiles, so reports that belong to another object
    // are dropped here.
    if (!e.behaviour || e.behaviour->caster != castProduct) return;
    const auto struck = SkillNetwork::RemoteFindByNetworkID(e.behaviour->Param<std::string>(NetworkParam::NETWORK_ID));
    // A racer that cannot be found on this client, or has no collider, is skipped without a hit.
    if (const auto collider = struck ? struck->GetComponent<Collider>() : nullptr) CastOnPlayerHit(collider);
}

// castProduct is null when the pool had no such item, and there is nothing to return then. The
// modifiers come off before recycling, or MODIFIER_PROJECTILE would stay on an object that the
// pool hands out again.
void BEHAVIOUR_PROJECTILE::OnDeactivate() {
    if (!castProduct) return;
    SkillSystem::RemoveAllModifiers(castProduct);
    AssetPool::Recycle(castProduct);
    ParticleFXEvent::Emit(ParticleFXEvent::STOP_ALL, castProduct);
}

} // namespace Trevalon
