/*
 * Turns the volumes that a racer enters into damage, speed skills, camera moves, dialogs and level
 * actions. OnTriggerEnter filters by tag, lock and ownership once for all of them, then picks a
 * handler by trigger type. Touching an obstacle and being found over one both end in DieOn, which
 * casts the damage as a skill. The remaining methods probe the level with lines to find platforms
 * and ground.
 */
#include "game/characters/CharacterCollision.h"

#include <cmath>

#include "engine/physics/CapsuleController.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/characters/Character.h"
#include "game/core/ExtensionMethods.h"
#include "game/economy/GameBalance.h"
#include "game/level/LevelCamera.h"
#include "game/level/RaceWorld.h"
#include "game/level/triggers/ActionTrigger.h"
#include "game/level/triggers/ActionTriggerEvent.h"
#include "game/level/triggers/ActorDialogTrigger.h"
#include "game/level/triggers/CameraTrigger.h"
#include "game/level/triggers/ObstacleEffectorTrigger.h"
#include "game/level/triggers/ObstacleTrigger.h"
#include "game/screens/ActorDialogView.h"
#include "game/shell/Globals.h"
#include "game/skills/SkillConstants.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kinds/BEHAVIOUR_DAMAGE.h"
#include "game/skills/kinds/BEHAVIOUR_DODGE.h"
#include "game/skills/kinds/BEHAVIOUR_SPEED.h"
#include "platform/room/NetworkView.h"

namespace Trevalon {
namespace {

/// An obstacle further above or below the feet than this is not the one that the racer stands in.
constexpr float kObstacleReach = 2.8f;

// A missing trigger and a disabled one both come back as null, so a handler needs just one test.
template <class Trigger>
Ref<Trigger> EnabledTrigger(const Collider& volume) {
    const Ref<Trigger> trigger = volume.GetComponent<Trigger>();
    return trigger && trigger->IsEnabled() ? trigger : nullptr;
}

} // namespace

REFLECT(CharacterCollision, CharacterBehaviour)
    .Field("findGroundMask", &CharacterCollision::findGroundMask)
    .Field("obstaclesMask", &CharacterCollision::obstaclesMask);

void CharacterCollision::SetupIgnoreCollision() {
    const Layer racers(Globals::LAYER_NAME_PLAYER);
    // Acts on the layer and not on this racer: with the layer set not to meet itself, all racers
    // pass through one another.
    Physics::SetLayersMeet(racers, racers, false);
}

void CharacterCollision::OnTriggerEnter(Ref<Collider> other) {
    // Only the client that controls the racer acts on a contact, or each client in the room would
    // apply it again.
    if (other->Tag() != Globals::TAG_TRIGGER || m_character->IsLocked() || !m_character->IsMine()) return;
    switch (ExtensionMethods::GetTriggerType(other->GetObject())) {
        case TriggerType::LEVEL_OBSTACLE: return HitObstacle(EnabledTrigger<ObstacleTrigger>(*other));
        case TriggerType::LEVEL_OBSTACLE_EFFECTOR: return HitSpeedPad(EnabledTrigger<ObstacleEffectorTrigger>(*other));
        case TriggerType::LEVEL_CAMERA: return EnterCameraPath(other->GetComponent<CameraTrigger>());
        case TriggerType::ACTOR_DIALOG: return EnterDialog(other->GetComponent<ActorDialogTrigger>());
        case TriggerType::ACTION: return EnterAction(other->GetComponent<ActionTrigger>());
        default: return;
    }
}

void CharacterCollision::HitObstacle(Ref<ObstacleTrigger> obstacle) {
    if (!obstacle) return;
    const auto dodge = SkillSystem::GetBehaviour<BEHAVIOUR_DODGE>(GetObject());
    const bool isFire = obstacle->DamageType == DamageType::WEAPON_FIRE;
    // The dodge is asked first and can save the racer even from an instant kill. Invincibility,
    // checked next, cannot.
    if (dodge && dodge->CanProtectAgainstWeapon(isFire ? SkillConstants::WEAPON_FIRE : SkillConstants::WEAPON_OBSTACLE))
        return;
    if (m_character->IsInvincible() && !obstacle->instantKill) return;
    DieOn(*obstacle, obstacle->customRespawnTime ? obstacle->respawnTime : GameBalance::GetObstacleRespawnTime());
}

void CharacterCollision::DieOn(ObstacleTrigger& obstacle, float respawnTime) {
    const auto damage = SkillBehaviour::Create<BEHAVIOUR_DAMAGE>();
    // Fire obstacles also deal damage as an obstacle. The fire kind matters only for the dodge in
    // HitObstacle.
    damage->Weapon = SkillConstants::WEAPON_OBSTACLE;
    damage->RespawnPosition = obstacle.RespawnPosition();
    damage->IsInstant = obstacle.instantKill;
    damage->RespawnTime = respawnTime;
    damage->Caster(GetObject())->SetTarget(GetObject())->SetLocal()->Cast();
}

void CharacterCollision::HitSpeedPad(Ref<ObstacleEffectorTrigger> pad) {
    if (!pad || pad->m_boostType == SpeedBoostType::NONE) return;
    // NONE has been ruled out above, so whatever is not a speed-up is a slow pad.
    const bool speedsUp = pad->m_boostType == SpeedBoostType::SPEEDUP;
    const auto skill = SkillSystem::Create(speedsUp ? "skill_speed_pad" : "skill_slow_pad", GetObject());
    if (skill == SkillBehaviour::EMPTY_BEHAVIOUR) return;
    // The pad's own duration replaces that of the speed effect, and other effects of the skill
    // keep theirs. It has to be set up before the cast below.
    skill->MofifyCreateBehaviour([seconds = pad->m_time](const SkillBehaviour::Ptr& child) {
        if (child->Is<BEHAVIOUR_SPEED>()) child->Expire = seconds;
    });
    SkillSystem::Cast(skill);
}

void CharacterCollision::EnterCameraPath(Ref<CameraTrigger> path) {
    m_character->LastCameraTrigger = path;
    const Ref<LevelCamera> camera = LevelCamera::Get();
    if (!path || !camera) return;
    camera->Trigger(path, View()->ViewId());
    // A bot's contact is still reported to the camera with its view id, but it must not change
    // whom the camera follows.
    if (m_character->IsBot) return;
    if (path->AttachOnContact) camera->SetTarget(View());
    // Runs last, so a path with both flags set leaves the camera without a target.
    if (path->DetachOnContact) camera->SetTarget(nullptr);
}

void CharacterCollision::EnterDialog(Ref<ActorDialogTrigger> dialog) {
    if (!dialog || m_character->IsBot) return;
    // Stops movement and animation in Character until the dialog closes and resume runs.
    m_character->IsPaused = true;
    if (!dialog->EventID.empty()) ActionTriggerEvent::Emit(dialog->EventID, dialog->GetObject());

    // The closing event is copied, so resuming does not depend on the trigger still being there.
    const auto resume = [this, closingEvent = dialog->EventIDOnClose] {
        m_character->IsPaused = false;
        if (!closingEvent.empty()) ActionTriggerEvent::Emit(closingEvent);
    };
    ActorDialogView::Show(dialog->DialogID, dialog->ActorIcon, dialog->DialogID, dialog->ContinueMessage,
                          dialog->CloseOnTap, Globals::MIN_TUTORIAL_DIALOG_TIME, Bind(resume));
}

void CharacterCollision::EnterAction(Ref<ActionTrigger> action) {
    // Stricter than the ownership check before it: the bots that a master controls set off no
    // level actions.
    if (action && m_character->IsPlayer) ActionTriggerEvent::Emit(action->Method, action, action->Data);
}

void CharacterCollision::CheckForOverObstacle() {
    if (!m_character->IsMine()) return;
    const Vec3 feet = m_transform->Position();
    // The line runs from above the feet to a little below them, a tenth of the upper length, so
    // that an obstacle level with the feet is met too.
    const auto hit = Physics::Linecast(feet + m_fromAboveVector, feet - m_fromAboveVector * 0.1f, obstaclesMask);
    if (!hit || hit->collider->Tag() != Globals::TAG_TRIGGER) return;
    const auto obstacle = EnabledTrigger<ObstacleTrigger>(*hit->collider);
    // With the feet at 5, an obstacle at 7.5 counts, while one at 8 is 3 away and does not.
    if (obstacle && std::abs(obstacle->GetTransform()->Position().y - feet.y) <= kObstacleReach) {
        // Goes straight to the damage, without the dodge and invincibility checks of HitObstacle,
        // and with the common respawn time.
        DieOn(*obstacle, GameBalance::GetObstacleRespawnTime());
    }
}

bool CharacterCollision::HasMovingPlatformAbove() const {
    const Vec2 center = m_character->Controller->Bounds().Center();
    const auto hit = Physics::Linecast(center, center + Vec2(m_fromAboveVector), findGroundMask);
    // Platforms are known by their object's name, so renaming them in a level breaks this test.
    return hit && hit->collider->Name().find("PlatformEnergy") != std::string::npos;
}

void CharacterCollision::SetPositionToGround(Vec3 fromPosition) {
    m_transform->SetPosition(RaceWorld::FindGroundFromPosition(fromPosition, m_character->LastGoodRespawnPosition));
    // The spot found becomes the last good position that the next search is given.
    m_character->LastGoodRespawnPosition = m_transform->Position();
}

} // namespace Trevalon
