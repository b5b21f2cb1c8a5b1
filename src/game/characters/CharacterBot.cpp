/*
 * Steers a racer with two repeating ticks and two trigger handlers. One tick chooses between pet,
 * weapon and a stray jump, the other looks for walls, and the handlers answer what the racer
 * touches or has ahead. OnAwake settles whether the driver runs at all, and the race start sets it
 * going. Each jump goes through Jump, which holds a single waiting timer, to NetworkJump, which
 * checks the racer again at the moment of the leap. Most choices are draws weighted by the
 * difficulty preset.
 */
#include "game/characters/CharacterBot.h"

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/app/Time.h"
#include "engine/physics/CapsuleController.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/backend/User.h"
#include "game/characters/BotName.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterNetwork.h"
#include "game/characters/CharacterPhysics.h"
#include "game/characters/CharacterWeapon.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/timing/Timer.h"
#include "game/economy/GameBalance.h"
#include "game/level/triggers/JumpTrigger.h"
#include "game/level/triggers/ObstacleEffectorTrigger.h"
#include "game/shell/Globals.h"
#include "platform/room/RoomService.h"

namespace Trevalon {
namespace {

constexpr float kAtOnce = -1;
constexpr float kJumpHintDelay = 0.1f;
/// A weapon that no rule has wanted is fired this long after the last one.
constexpr double kWeaponOverdueSeconds = 10;
/// Less headway than this between two wall checks means a wall.
constexpr float kStuckDistance = 0.1f;

/// A new player is spared the weapons that cannot be dodged.
bool SparesPlayer() { return User::Current && User::IsFirstTimeUser(); }

} // namespace

REFLECT(CharacterBot, CharacterBehaviour)
    .Field("botCollider", &CharacterBot::botCollider)
    .Field("m_weaponPosition", &CharacterBot::m_weaponPosition)
    .Field("m_weaponUseRadius", &CharacterBot::m_weaponUseRadius)
    .Field("m_weaponUpdateTime", &CharacterBot::m_weaponUpdateTime)
    .Field("m_wallStuckUpdateTime", &CharacterBot::m_wallStuckUpdateTime)
    .Field("doubleJumpTime", &CharacterBot::doubleJumpTime);

std::string CharacterBot::GetRandomName() { return BotName::Generate(); }

void CharacterBot::OnAwake() {
    // Carries the racer's own id, so that a unique timer replaces this racer's waiting jump and
    // not another's.
    botJumpTag = m_character->instanceID + "BotJump";
    if (!m_weaponPosition) Log::Warning("Bot missing Weapon position..");
    lastPosition = m_transform->Position();

    if (!m_character->IsBot && !(Globals::AUTOPLAY && m_character->IsMine())) {
        botCollider->SetActive(false);
        SetEnabled(false);
        return;
    }
    SetDifficulty(GameBalance::GetBotDifficultyFromKillDeathRatio(m_character->GameAnalytics.KillDeathRatio()));
    // Nobody has to confirm for a driven racer. It is set before Character::OnStart sends
    // PLAYER_READY.
    m_character->IsReadyForRacing = true;
    isAutoplay = !m_character->IsBot;
}

void CharacterBot::SetDifficulty(BotDifficulty d) {
    difficulty = d;
    const BotDifficultyPreset* preset = GameBalance::GetBotDiffPreset(d);
    // Without a preset for this difficulty, the default chances apply.
    m_botGameBalance = preset ? *preset : BotDifficultyPreset{.difficulty = d};
}

void CharacterBot::OnEnable() {
    On<PlayerEvent>(PlayerEvent::PLAYER_REVIVED, [this](const PlayerEvent& e) {
        // A revival can put the racer further back. Measured from the old spot, a move from 80 to
        // 60 would look like a wall and set off a jump.
        if (e.character == m_character) lastPosition = m_transform->Position();
    });
    On<RaceEvent>(RaceEvent::RACE_STARTED, &CharacterBot::StartRunning);
    On<RaceEvent>(RaceEvent::RACE_IS_ENDING, [this] { Timer::StopOwnedBy(this); });
}

void CharacterBot::OnDisable() {
    Timer::StopOwnedBy(this);
    UnsubscribeAll();
}

void CharacterBot::StartRunning() {
    // Starts the clock for an overdue weapon at the race start, so one picked up early is not
    // fired at once.
    m_usedWeaponAtTime = Time::Now();
    isActive = true;
    lastPosition = m_transform->Position();
    Timer::Create(m_weaponUpdateTime)->Owner(this)->OnStep(Bind(&CharacterBot::BotUpdate))->Start();
    Timer::Create(m_wallStuckUpdateTime)->Owner(this)->OnStep(Bind(&CharacterBot::BotWallStuckUpdate))->Start();
}

// An autoplay racer is decided on its own client, whether or not that is the master.
bool CharacterBot::Decides() const { return isActive && (isAutoplay || platform::RoomService::IsMaster()); }

void CharacterBot::BotUpdate() {
    if (!Decides() || !m_character->IsRaceRunning || m_character->IsFinished) return;
    // A chance of 1 draws no number, so that the bots' other draws stay as they were.
    const float mountChance = m_botGameBalance.mountChance;
    // A try at mounting takes up the whole tick.
    if (m_character->CanMount() && (mountChance >= 1 || Random::Value() < mountChance)) {
        m_character->Mount();
        return;
    }
    // With the last use at 20 seconds, the weapon is overdue from just after 30. This also fires
    // the kinds that WantsToUseWeapon does not name.
    const bool isOverdue = m_usedWeaponAtTime > 0 && Time::Now() - m_usedWeaponAtTime > kWeaponOverdueSeconds;
    if (isOverdue && !m_character->Weapon->CurrentWeapon.empty()) {
        if (!SparesPlayer()) UseWeapon();
        return;
    }
    // At a jumpChance of 0.2 and a tick of 0.5 seconds, this gives about one jump in 2.5 seconds
    // on the ground.
    if (m_character->Controller->IsGrounded() && Random::Value() < m_botGameBalance.jumpChance) RandomJump(0, false);
    if (WantsToUseWeapon()) UseWeapon();
}

bool CharacterBot::WantsToUseWeapon() const {
    const std::string& weapon = m_character->Weapon->CurrentWeapon;
    if (weapon == "skill_glaive") return SeesGlaiveTarget();
    if (weapon == "skill_homing_arrow" || weapon == "skill_ultimate_hammer") return !SparesPlayer();
    return weapon == "skill_hiking_boots" || weapon == "skill_shield" || weapon == "skill_pressure_mine";
}

bool CharacterBot::SeesGlaiveTarget() const {
    if (!m_weaponPosition) return false;
    const Vec3 from = m_weaponPosition->Position();
    // With the default reach of 15 along x, a line from x = 40 ends at 55.
    const auto hit = Physics::Linecast(from, from + m_weaponUseRadius, Character::PlayerLayerMask());
    // The draw is made only when the line hits something, so the chance applies to each sighting
    // and not to each tick.
    if (!hit || Random::Value() > m_botGameBalance.thrownWeaponChance) return false;
    if (hit->collider->Tag() != Globals::TAG_PLAYERS) return false;
    const Ref<Character> target = hit->collider->GetComponent<Character>();
    return target && target != m_character && !target->IsLocked();
}

void CharacterBot::UseWeapon() {
    m_character->Weapon->UseWeapon();
    m_usedWeaponAtTime = Time::Now();
}

void CharacterBot::BotWallStuckUpdate() {
    if (Decides() && !m_character->IsFinished) CheckIfWallStuck();
}

void CharacterBot::CheckIfWallStuck() {
    if (m_character->IsLocked()) return;
    const Vec3 position = m_transform->Position();
    // Only headway along x counts. From 10.00 to 10.06 is less than 0.1 and calls for a double
    // jump, and so does sliding back.
    if (position.x - lastPosition.x < kStuckDistance) Jump(true, kAtOnce);
    lastPosition = position;
}

void CharacterBot::OnTriggerEnter(Ref<Collider> other) {
    if (!Decides() || other->Tag() != Globals::TAG_TRIGGER) return;
    const Ref<JumpTrigger> hint = other->GetComponent<JumpTrigger>();
    if (hint && Random::Value() < hint->jumpChance) RandomJump(kJumpHintDelay, hint->forceSingleJump);
}

void CharacterBot::OnBotTriggerEnter(Ref<Collider> other) {
    if (!Decides() || m_character->IsLocked()) return;
    if (other->Tag() == Globals::TAG_WEAPON_DROPPED) return Jump5050();

    // The look-ahead volume meets all sorts of colliders, so the tag is checked before a trigger
    // is looked up.
    const Ref<BaseTrigger> trigger =
        other->Tag() == Globals::TAG_TRIGGER ? other->GetComponent<BaseTrigger>() : nullptr;
    if (!trigger) return;
    if (trigger->type == TriggerType::LEVEL_OBSTACLE) {
        RandomJump(0, false);
    } else if (trigger->type == TriggerType::LEVEL_OBSTACLE_EFFECTOR) {
        const auto pad = trigger.As<ObstacleEffectorTrigger>();
        if (pad && pad->m_boostType == SpeedBoostType::SPEEDDOWN) InsideSlowDownEffector();
    }
}

void CharacterBot::RandomJump(float aftertime, bool forceSingleJump) {
    // The draw stands first, so a number is used up even when a single jump is forced. Swapping
    // the two would shift the draws that follow.
    const bool isSingle = Random::Value() < m_botGameBalance.singleJumpChanceInObstacle || forceSingleJump;
    Jump(!isSingle, aftertime);
}

void CharacterBot::Jump5050() {
    if (Random::Value() < 0.5f) Jump(false, kAtOnce);
}

// The volume meets the pad ahead of the racer, hence the delay before the jump.
void CharacterBot::InsideSlowDownEffector() { Jump(false, Random::Range(0.3f, 0.6f)); }

void CharacterBot::Jump(bool doubleJump, float afterTime) {
    // A newer call overrides the kind of jump as well as its time.
    doDoubleJump = doubleJump;
    Timer::Wait(afterTime, Bind(&CharacterBot::NetworkJump))->Owner(this)->Tag(botJumpTag)->Unique()->Start();
}

void CharacterBot::NetworkJump() {
    // The racer may have been stunned or have jumped since the timer was set, so both are checked
    // only now.
    if (m_character->IsLocked() || m_character->Physics->JumpCount > 1) return;
    m_character->Network->SendRPC_Jump(false);
    // A double jump is two single ones: this call clears doDoubleJump and waits 0.3 seconds by
    // default, so the second leap ends the chain.
    if (doDoubleJump) Jump(false, doubleJumpTime);
}

} // namespace Trevalon
