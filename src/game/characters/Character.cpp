/*
 * Runs one racer on a client, from creation to destruction. Creation gathers the sibling
 * components and the body, takes in the network data and only then works out whose racer this is,
 * as each step uses what the one before it has set. In the race the fixed step moves the racer,
 * and the late step turns the resulting velocity into animator flags. Dead, stunned, mounted and
 * the like are looked up in the skill system at each call, so no copy here can go stale. Pick-ups
 * arrive as events and fill the star bar that Mount spends.
 */
#include "game/characters/Character.h"

#include <algorithm>

#include "engine/motion/Animator.h"
#include "engine/physics/CapsuleController.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Transform.h"
#include "game/audio_fx/ParticleFXEvent.h"
#include "game/audio_fx/SoundSet.h"
#include "game/characters/CharacterBot.h"
#include "game/characters/CharacterCollision.h"
#include "game/characters/CharacterFX.h"
#include "game/characters/CharacterInput.h"
#include "game/characters/CharacterNetwork.h"
#include "game/characters/CharacterPet.h"
#include "game/characters/CharacterPhysics.h"
#include "game/characters/CharacterWeapon.h"
#include "game/characters/rig/FaceExpression.h"
#include "game/characters/rig/Inventory.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/timing/Timer.h"
#include "game/race/network/NetworkEvent.h"
#include "game/race/network/NetworkPlayerData.h"
#include "game/shell/Globals.h"
#include "game/skills/SkillConstants.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kinds/BEHAVIOUR_MULTIPLIER.h"
#include "game/skills/kinds/BEHAVIOUR_PET.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomService.h"

namespace Trevalon {

using platform::RoomService;

namespace {

// The bounds for a clamped playback speed, where 1 is normal.
constexpr float kSlowestAnimation = 0.8f;
constexpr float kFastestAnimation = 1.2f;
// Replaces any requested speed while the super slow tag is on.
constexpr float kSuperSlowAnimation = 0.04f;

} // namespace

// The racer moves before CharacterNetwork clears the waiting sync, and before anything that follows it.
REFLECT(Character, platform::NetworkComponent)
    .Field("m_characterAnimatorPrefab", &Character::m_characterAnimatorPrefab)
    .Field("NameTag", &Character::NameTag)
    .Field("Center", &Character::Center)
    .Order(-2);

LayerMask Character::PlayerLayerMask() { return Layer(Globals::LAYER_NAME_PLAYER); }

void Character::OnCreate() {
    instanceID = std::to_string(InstanceId());
    StarsToSummon = Globals::STARS_TO_SUMMON_PET;
    TakeSiblings();
    CreateBody();
    // The siblings and the body must exist by now, because LoadNetworkData writes to the pet
    // component and dresses parts found below this object.
    Network->ApplyInstantiationData();

    // Offline, ownership is not asked and whoever is not a bot is the player. IsBot therefore has
    // to be settled before this line.
    IsPlayer = RoomService::IsOfflineMode() ? !IsBot : View()->Owner() == RoomService::LocalPlayer();
    GetObject()->SetName(IsPlayer ? "LocalPlayer" : "RemotePlayer");
    if (IsPlayer) {
        GetObject()->AddComponent<CharacterInput>();
        LocalPlayer = GetObject();
    }
    NameTag->GetObject()->SetActive(false);
    ListenForPickUps();
}

void Character::TakeSiblings() {
    Bot = GetComponent<CharacterBot>();
    Pet = GetComponent<CharacterPet>();
    Weapon = GetComponent<CharacterWeapon>();
    Effects = GetComponent<CharacterFX>();
    Collision = GetComponent<CharacterCollision>();
    Controller = GetComponent<CapsuleController>();
    Network = GetComponent<CharacterNetwork>();
    Physics = GetComponent<CharacterPhysics>();
}

void Character::CreateBody() {
    CharacterView = GetObject()->Find("CharacterView");
    const Ref<SceneObject> body = m_characterAnimatorPrefab.Instantiate({.parent = CharacterView});
    // Drops any offset that the prefab carries, so the body sits exactly on its holder.
    body->GetTransform()->SetLocalPosition(Vec3(0));
    Animator = body->GetComponentInChildren<engine::Animator>();
}

void Character::ListenForPickUps() {
    // Every racer hears every pick-up event, so each keeps only those sent by its own object, and
    // none once its finish is confirmed.
    const auto isOwn = [this](const PlayerEvent& e) {
        return e.sender.AsObject<SceneObject>() == GetObject() && !IsFinished;
    };
    On<PlayerEvent>(PlayerEvent::TARGET_COLLECTABLE_STAR, [this, isOwn](const PlayerEvent& e) {
        if (isOwn(e)) CollectStar(e.Multiplier);
    });
    On<PlayerEvent>(PlayerEvent::TARGET_COLLECTABLE_ORB, [this, isOwn](const PlayerEvent& e) {
        if (isOwn(e)) Weapon->EquipWeapon(e.CurrentWeapon);
    });
    const auto startCollecting = [this] {
        for (const char* skill : {"skill_collect_star", "skill_collect_orb"}) {
            // The cast count makes this repeatable: a second call adds nothing while the skill is
            // still there. Ownership is asked at each call, since the master can change during the
            // race.
            if (IsMine() && SkillSystem::CastCount(skill, GetObject()) == 0) SkillSystem::Cast(skill, GetObject());
        }
    };
    startCollecting();
    // These skills stay on the client that cast them, so a new master casts them again for the bots that it inherits.
    if (IsBot) On<NetworkEvent>(NetworkEvent::PHOTON_MASTERCLIENT_ROLE, startCollecting);
}

void Character::OnStart() {
    // The siblings wake here and not at their own creation, because instanceID, IsBot and the
    // loaded data are set by now. They also wake before the events below, so a bot has already
    // marked itself ready when PLAYER_READY goes out.
    for (const auto& behaviour : GetComponents<CharacterBehaviour>()) behaviour->OnAwake();
    if (!Network) return;
    NetworkEvent::Emit(NetworkEvent::PLAYER_GO_INITIALIZED, View(), {.IsBot = IsBot});
    NetworkEvent::Emit(NetworkEvent::PLAYER_READY, View(), {.IsBot = IsBot});
}

void Character::OnDisable() {
    Timer::Stop(instanceID);
    StopParticles();
}

void Character::OnDestroy() {
    StopParticles();
    StopRoutines();
    // The handlers hold a bare pointer to this racer, so none may stay subscribed after it is
    // gone.
    UnsubscribeAll();
}

void Character::StopParticles() { ParticleFXEvent::Emit(ParticleFXEvent::STOP_ALL, GetObject()); }

void Character::LoadNetworkData(const NetworkPlayerData& playerData) {
    Username = playerData.username;
    NameTag->SetText(Username);
    LoadCharacterProfile(playerData.inventory);
    // A level outside the range is pulled to its nearer end, so -3 becomes 0.
    level = std::clamp(playerData.level, 0, Globals::MAX_LEVEL);
    league = playerData.league_id;
    Pet->petID = playerData.pet_id;
    IsBot = playerData.bot;
    GameAnalytics = UserGameEventAnalytics().FromNetworkData(playerData);
}

void Character::LoadCharacterProfile(const std::string& id) {
    // The id comes from a peer and ends up in the names of pictures and sounds, so only a known hero's is kept.
    const auto model = InventoryModel::Load(id);
    // An unknown id and a pet's id both fall back to the default hero. The loaders below take the
    // checked member, not the argument.
    m_inventoryID = model && !model->IsPet ? id : Globals::DEFAULT_CHARACTER_INVENTORY;
    GetComponentInChildren<Inventory>()->Load(m_inventoryID)->DisableBoneMeshRenderers();
    GetComponentInChildren<FaceExpression>()->SetFace(m_inventoryID);
    GetComponentInChildren<SoundSet>()->Load(m_inventoryID);
}

bool Character::IsDead() const { return SkillSystem::HasModifier(GetObject(), SkillConstants::MODIFIER_DEAD); }

void Character::SetIsDead(bool dead) {
    if (dead) {
        SkillSystem::AddModifier(GetObject(), SkillConstants::MODIFIER_DEAD);
    } else {
        SkillSystem::RemoveModifier(GetObject(), SkillConstants::MODIFIER_DEAD);
    }
}

bool Character::IsStunned() const { return SkillSystem::HasModifier(GetObject(), SkillConstants::MODIFIER_STUNNED); }

bool Character::IsInvincible() const {
    return SkillSystem::HasModifier(GetObject(), SkillConstants::MODIFIER_INVINCIBLE);
}

bool Character::IsMounted() const { return SkillSystem::HasModifier(GetObject(), SkillConstants::MODIFIER_MOUNTED); }

bool Character::SuperSlowDown() const {
    return SkillSystem::HasModifier(GetObject(), SkillConstants::MODIFIER_SUPER_SLOWED_DOWN);
}

void Character::SetIsCrossedFinishLine(bool crossed) {
    m_IsCrossedFinishLine = crossed;
    if (crossed) SkillSystem::AddModifier(GetObject(), SkillConstants::MODIFIER_NOT_TARGETABLE);
}

bool Character::IsLocked() const {
    // Crossing the line locks the racer before the finish is confirmed. A racer is also locked
    // until its race starts.
    return IsDead() || IsStunned() || IsFinished || !IsRaceRunning || m_IsCrossedFinishLine;
}

bool Character::IsDisarmed() const {
    return SkillSystem::HasModifier(GetObject(), SkillConstants::MODIFIER_FREEZE) ||
           SkillSystem::HasModifier(GetObject(), SkillConstants::MODIFIER_GHOST) ||
           SkillSystem::HasModifier(GetObject(), SkillConstants::MODIFIER_POISON_AURA);
}

bool Character::IsMine() const { return View()->IsMine(); }

void Character::SetVirtualDepth(int depth) {
    m_virtualDepth = depth;
    ExtensionMethods::UpdateSpriteSortOrder(Animator->GetObject(), depth);
}

void Character::CollectStar(float Multiplier) {
    for (const auto& bonus : SkillSystem::GetBehaviours<BEHAVIOUR_MULTIPLIER>(GetObject())) {
        // Bonuses multiply each other: a pick-up worth 1 with star bonuses of 2 and 1.5 yields 3.
        // Multipliers of another type are passed over.
        if (bonus->Type == SkillConstants::MULTIPLIER_STARS) Multiplier *= bonus->Multiplier;
    }
    AddStars(Multiplier);
}

void Character::AddStars(float numStars) {
    // The surplus is lost: with 10 stars needed, 9.5 plus 1 gives 10. A full bar thus equals
    // StarsToSummon, which is enough for CanMount.
    StarsCollected = std::min(StarsCollected + numStars, StarsToSummon);
    if (IsPlayer) ReportStarBar();
}

void Character::TakeStars(float numStars) {
    // The bar stops at empty, so taking 3 from 2 leaves 0 and no debt.
    StarsCollected = std::max(StarsCollected - numStars, 0.0f);
    if (IsPlayer) ReportStarBar();
}

void Character::ReportStarBar() {
    // The bar takes a share from 0 to 1, so 3 stars of 12 show as 0.25.
    const float filled = std::clamp(StarsCollected / StarsToSummon, 0.0f, 1.0f);
    PlayerEvent::Emit(PlayerEvent::STAR_BAR_UPDATED, GetObject(), {.StarBarValue = filled, .character = this});
}

void Character::Mount() {
    // A refusal is silent and leaves the stars unspent, so callers may simply try.
    if (IsMounted() || IsLocked() || !IsMine() || !CanMount() || IsDisarmed()) return;
    Pet->MountSkill();
    if (IsPlayer) PlayerEvent::Emit(PlayerEvent::MOUNTED_PET);
    StarsCollected = 0;
    ReportStarBar();
}

void Character::OnFixedUpdate() {
    // A step in which a sync is waiting is left out, so that local movement is not added to it.
    // The check works because this component runs ahead of the one that clears GotSync.
    if (!IsDead() && IsRaceRunning && !IsPaused && Physics && !Network->GotSync) Physics->Move();
}

void Character::OnLateUpdate() {
    if (IsPaused) return;
    // Set before the next check, so the playback speed also follows the racer while it is dead or
    // waiting for the start.
    SetAnimationSpeed(SpeedMultiplier, true);
    if (IsDead() || !IsRaceRunning) return;

    Physics->motionVelocity = Physics->Velocity;
    // On the ground a leftover downward speed, say -0.4, counts as 0. UpdateLandingFlag compares
    // with exactly 0 and relies on this.
    if (Physics->motionVelocity.y < 0 && Controller->IsGrounded()) Physics->motionVelocity.y = 0;
    UpdateLandingFlag();
    Animate();
    // Cleared only after the landing flag and the animators have read it. Clearing it earlier
    // would hide the jump from them.
    Physics->HasJumpedThisFrame = false;
    Physics->lastMotionVelocity = Physics->motionVelocity;
}

// A landing is a fall that has ended: -6 in the last frame and 0 in this one raises the flag. It
// then stays up over the following frames until the racer falls again, jumps, mounts or has played
// the landing clip to its end.
void Character::UpdateLandingFlag() {
    const float rise = Physics->motionVelocity.y;
    if (Physics->lastMotionVelocity.y < 0 && rise == 0) {
        Animator->SetBool("land", true);
    } else if (rise < 0 || Physics->HasJumpedThisFrame || IsMounted() ||
               (Animator->IsInState("Base Layer.character_land") && Animator->NormalizedTime() >= 1)) {
        Animator->SetBool("land", false);
    }
}

void Character::Animate() {
    const auto showMotion = [this](engine::Animator& animator, bool jump) {
        animator.SetBool("hittingGround", Controller->IsGrounded());
        animator.SetFloat("runSpeed", Physics->motionVelocity.x);
        animator.SetFloat("motionVelocity", Physics->motionVelocity.y);
        animator.SetBool("jump", jump);
    };
    const bool jumped = Physics->HasJumpedThisFrame;
    const bool doubleJumped = jumped && Physics->JumpCount == 2;
    // The body shows one of two jumps: with JumpCount at 2 it gets double_jump and not jump. The
    // pet below gets jump for both.
    showMotion(*Animator, jumped && !doubleJumped);
    Animator->SetBool("double_jump", doubleJumped);
    Animator->SetBool("mounted", IsMounted());
    Animator->SetBool("dead", IsDead());
    if (const auto pet = PetAnimator()) showMotion(*pet, jumped);
}

Ref<engine::Animator> Character::PetAnimator() const {
    // Null unless a ride is set and the mounted tag is on. Callers have to test for it.
    return CurrentPetBehaviour && IsMounted() ? CurrentPetBehaviour->Animator : nullptr;
}

void Character::SetAnimationSpeed(float speed, bool clamp) {
    if (clamp) speed = std::clamp(speed, kSlowestAnimation, kFastestAnimation);
    // Comes after the clamp, which would otherwise lift 0.04 back to 0.8. Without the tag, a
    // clamped 1.5 becomes 1.2.
    if (SuperSlowDown()) speed = kSuperSlowAnimation;
    if (Animator) Animator->SetSpeed(speed);
    if (const auto pet = PetAnimator()) pet->SetSpeed(speed);
}

// The timer tasks go first, so that none left from before can act on the fresh racer. The dead tag
// has to go too, or OnFixedUpdate would keep the racer still. The body and its holder are switched
// on separately, as hiding either one hides the racer. Nothing here writes the stars or the finish
// flags.
void Character::ResetToRunningState() {
    Timer::Stop(instanceID);
    Effects->Colorize(-1, Color::White());
    Animator->GetObject()->SetActive(true);
    Physics->SetToZero();
    SkillSystem::ResetAllBehaviours(GetObject());
    SkillSystem::RemoveModifier(GetObject(), SkillConstants::MODIFIER_SUPER_SLOWED_DOWN);
    SpeedMultiplier = 1;
    Controller->SetEnabled(true);
    SetIsDead(false);
    CharacterView->SetActive(true);
    StopParticles();
}

} // namespace Trevalon
