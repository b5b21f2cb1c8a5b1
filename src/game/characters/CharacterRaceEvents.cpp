/*
 * Takes a racer through the race by way of events: onto its start spot, into its run, over the
 * line, on to its finish spot, and there out of sight behind a clone. Crossing the line only leads
 * to a request through CharacterNetwork. The PLAYER_FINISHED event that follows brings the place
 * and starts the final run, whose end raises PLAYER_REACHED_PLATFORM, handled here as well.
 * Arranging must come before that, since it makes the clone. Deaths and kills are added to the
 * user's statistics along the way.
 */
#include "game/characters/CharacterRaceEvents.h"

#include <fmt/format.h>

#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/physics/CapsuleController.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/ads_analytics/Analytics.h"
#include "game/backend/User.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBot.h"
#include "game/characters/CharacterClone.h"
#include "game/characters/CharacterCollision.h"
#include "game/characters/CharacterNetwork.h"
#include "game/characters/CharacterPhysics.h"
#include "game/characters/CharacterWeapon.h"
#include "game/characters/rig/FaceExpression.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Helpers.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/timing/Timer.h"
#include "game/economy/gear/Gear.h"
#include "game/level/LevelCamera.h"
#include "game/level/RaceWorld.h"
#include "game/race/network/NetworkManager.h"
#include "game/skills/SkillConstants.h"
#include "game/skills/SkillSystem.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomService.h"

namespace Trevalon {
namespace {

// How long a racer's own client waits for the master to confirm a finish before it sends the
// confirmation itself.
constexpr float kMasterPatienceSeconds = 1.5f;
constexpr Vec3 kPodiumCameraOffset{4.5f, 0, 0};
// The longest that the run to the finish spot may take before the racer is put there.
constexpr float kPodiumRunSeconds = 10;
constexpr int kPodiumSteps = 3;
constexpr float kPodiumJumpSeconds = 0.7f;
/// How far the arc's control point lies above its middle.
constexpr Vec3 kPodiumJumpLift{0, 7, 0};
constexpr int kWinnerDepth = 10;

/// How far before its spot a racer stops running: the higher the step, the longer the jump.
float StopDistance(int place) { return place < kPodiumSteps ? 8 - 2 * static_cast<float>(place) : 0.2f; }

/// Null when the race does not count.
UserGameEventAnalytics* PlayerStatistics() {
    const bool counts = User::Current && NetworkManager::raceType != RaceType::OFFLINE_PRACTICE;
    return counts ? User::Current->analytics.get() : nullptr;
}

} // namespace

REFLECT(CharacterRaceEvents, CharacterBehaviour);

void CharacterRaceEvents::OnAwake() {
    On<RaceEvent>(RaceEvent::RACE_STARTED, &CharacterRaceEvents::OnRaceStarted);
    On(RaceEvent::PLAYER_FINISHED, &CharacterRaceEvents::OnPlayerFinished);
    On(RaceEvent::PLAYER_REACHED_PLATFORM, &CharacterRaceEvents::OnReachedPlatform);
    On<RaceEvent>(RaceEvent::RACE_ARRANGE, &CharacterRaceEvents::OnArrange);
    On(PlayerEvent::PLAYER_DIED, &CharacterRaceEvents::OnPlayerDied);
    On(PlayerEvent::PERFORM_KILL, &CharacterRaceEvents::OnKill);
    On<PlayerEvent>(PlayerEvent::MOUNT_PET, [this] {
        if (m_character->IsPlayer) m_character->Mount();
    });
    On<RaceEvent>(RaceEvent::RACE_IS_ENDING, &CharacterRaceEvents::Disconnected);
}

void CharacterRaceEvents::Disconnected() {
    m_clone = nullptr;
    // The finish fallback is among these timers, and could otherwise still send its call while the
    // race is ending.
    Timer::StopOwnedBy(this);
    UnsubscribeAll();
}

void CharacterRaceEvents::OnArrange() {
    GetObject()->SetActive(true);
    m_transform->SetLocalScale(Vec3(1));
    m_character->NameTag->GetObject()->SetActive(false);
    // The order is -1 until the master's RaceSort call has arrived, so that call has to come
    // before the arranging.
    m_character->Collision->SetPositionToGround(RaceWorld::GetStartSpotPosition(m_character->raceOrder));
    // The local player gets depth 0 and the others their order plus one, so a racer with order 0
    // gets 1 and none shares the player's depth.
    m_character->SetVirtualDepth(m_character->IsPlayer ? 0 : m_character->raceOrder + 1);
    CreateClone();
    // Sent last, when the racer stands on its spot and its clone exists. Receivers ignore this
    // call from anyone but the racer's controller.
    if (m_character->IsMine()) m_character->Network->SendRPCToAll("SetReadyForRacing");
}

void CharacterRaceEvents::CreateClone() {
    m_clone = Scene::Instantiate(m_character->CharacterView);
    m_clone->AddComponent<CharacterClone>();
    // Stays hidden until OnReachedPlatform shows it in the racer's place.
    m_clone->SetActive(false);
    m_clone->SetParent(RaceWorld::UserContainer()->GetObject());
}

void CharacterRaceEvents::OnRaceStarted() {
    m_character->IsRaceRunning = true;
    m_character->Physics->SetToDefault();
    m_character->Weapon->PrepareSkills();
    m_character->Weapon->NextWeapon();
    if (m_character->IsPlayer) EquipGear();
}

void CharacterRaceEvents::EquipGear() {
    for (const auto& item : Gear::GetGearForCharacter(m_character->InventoryID())) {
        Analytics::SendActionEvent("Gear Usage", item->id);
        SkillSystem::Cast(item->skill, GetObject());
    }
}

void CharacterRaceEvents::FinishLineCheck() {
    if (!RaceWorld::FinishLine || m_transform->Position().x < RaceWorld::FinishLine->Position().x) return;
    if (m_character->IsLocked()) return;

    m_character->SetIsCrossedFinishLine(true);
    // The master confirms any racer that its own copy shows past the line. The racer's own client
    // gives it 1.5 seconds before stepping in, and other clients only mark the crossing.
    if (platform::RoomService::IsMaster()) {
        m_character->Network->SendRPC_ReachedFinal();
    } else if (m_character->IsMine()) {
        Timer::Wait(kMasterPatienceSeconds, Bind(&CharacterRaceEvents::FinishWithoutMaster))
            ->Tag("FinishFallback")
            ->Owner(this)
            ->Start();
    }
}

void CharacterRaceEvents::FinishWithoutMaster() {
    // RecordFinish sets this flag when a confirmation arrives, so nothing is sent if the master
    // was in time. Should both confirmations be sent, RecordFinish drops the later one.
    if (m_character->IsFinished) return;
    Log::Info(m_character->Username + " Slow master client, send reached final rpc");
    m_character->Network->SendRPC_ReachedFinal();
}

bool CharacterRaceEvents::IsOwnRecord(const Table& record) const {
    // Finish events are not addressed to one racer, so each compares the view in the record with
    // its own.
    return record["view"].AsObject<platform::NetworkView>() == View();
}

void CharacterRaceEvents::OnPlayerFinished(const RaceEvent& e) {
    if (!IsOwnRecord(e.playerFinishData)) return;
    const int place = e.playerFinishData["place"].As<int>();
    m_character->StartRoutine(RunToFinishLine(RaceWorld::GetFinalSpotPosition(place), place));
    // RecordFinish resets the racer's skill behaviours before it raises this event, so that reset
    // comes too early to affect this modifier.
    SkillSystem::AddModifier(GetObject(), SkillConstants::MODIFIER_NOT_TARGETABLE);
}

Routine CharacterRaceEvents::RunToFinishLine(Vec3 finishPosition, int finishIndex) {
    if (const Ref<LevelCamera> camera = LevelCamera::Get(); camera && m_character->IsPlayer) {
        camera->SetToEnd(kPodiumCameraOffset);
    }
    // Place 0 stops 8 units before its spot, places 1 and 2 stop 6 and 4 units before it, and
    // later places run on to within 0.2.
    const float stopX = finishPosition.x - StopDistance(finishIndex);
    // The loop only watches the position and does not move the racer, so IsRaceRunning is left set
    // until it ends. A racer already past the stop skips it.
    for (float seconds = 0; m_transform->Position().x <= stopX; seconds += Time::Delta()) {
        if (seconds > kPodiumRunSeconds) {
            Log::Warning("Player got stuck in a final loop");
            const Vec3 stuckAt = m_transform->Position();
            // Only x is forced; the racer keeps its height and depth, and the steps below go on as
            // after a normal run.
            m_transform->SetPosition({stopX, stuckAt.y, stuckAt.z});
            break;
        }
        co_await Wait::NextFrame();
    }
    // From here on CharacterInput ignores taps, so none can disturb the jump.
    m_character->IsRaceRunning = false;
    if (finishIndex < kPodiumSteps) co_await JumpOntoPodium(finishPosition);
    // Needed for those who do not jump, as they may have stopped 0.2 units short or, after getting
    // stuck, at another height.
    m_transform->SetPosition(finishPosition);
    ReportPlatformReached(finishPosition, finishIndex);
}

Wait CharacterRaceEvents::JumpOntoPodium(Vec3 finishPosition) {
    m_character->Physics->HasJumpedThisFrame = true;
    m_character->Animator->SetBool("jump", true);
    // Nothing updates the animator any more, and it would land in mid-air.
    m_character->Animator->SetBool("hittingGround", false);
    m_character->Animator->SetBool("land", false);
    m_character->Animator->SetFloat("motionVelocity", 0);

    const Vec3 from = m_transform->Position();
    // A quadratic curve rises only half as far as its control point, so a lift of 7 raises the
    // middle of the jump by 3.5.
    const Vec3 peak = (from + finishPosition) / 2.0f + kPodiumJumpLift;
    // The points are captured by value because the tween goes on calling this after the method has
    // returned.
    const auto place = [=, this](float t) {
        m_transform->SetPosition(Helpers::GetQBezierPoint(from, peak, finishPosition, t));
    };
    return Tween::Number(0, 1, kPodiumJumpSeconds, place).Target(this).Linear().FixedStep().Finished();
}

void CharacterRaceEvents::ReportPlatformReached(Vec3 finishPosition, int finishIndex) {
    const Table record{
        {"view", View()}, {"isBot", m_character->IsBot}, {"place", finishIndex}, {"finishPosition", finishPosition}};
    RaceEvent::Emit(RaceEvent::PLAYER_REACHED_PLATFORM, {}, {.playerFinishData = record, .character = m_character});
    if (m_character->IsPlayer) {
        RaceEvent::Emit(RaceEvent::LOCAL_PLAYER_REACHED_PLATFORM, m_character, {.finishIndex = finishIndex});
    }
}

void CharacterRaceEvents::OnReachedPlatform(const RaceEvent& e) {
    // There is no clone before the racer has been arranged, nor after Disconnected.
    if (!IsOwnRecord(e.playerFinishData) || !m_clone) return;
    const int place = e.playerFinishData["place"].As<int>();

    m_clone->SetActive(true);
    const Ref<Animator> animator = m_clone->GetComponentInChildren<Animator>();
    // Places count from 0, but the animation names and FinishPlaceToFace count from 1: the winner
    // plays "character_finish1".
    animator->CrossFade(fmt::format("character_finish{}", place + 1), 0);
    m_clone->GetComponentInChildren<FaceExpression>()->SetExpression(FinishPlaceToFace(place + 1));
    m_clone->GetTransform()->SetPosition(e.playerFinishData["finishPosition"].As<Vec3>());
    // The winner gets 10 and the others their place, so places 1 and 2 get 1 and 2.
    ExtensionMethods::UpdateSpriteSortOrder(m_clone, place == 0 ? kWinnerDepth : place);

    // The clone stands in from here on. The racer's object itself is kept, as
    // RaceWorld::FinishedPlayers still lists its view.
    m_character->CharacterView->SetActive(false);
    m_character->Controller->SetEnabled(false);
    if (m_character->IsBot) m_character->Bot->SetEnabled(false);
    m_character->SetEnabled(false);
}

// Takes a place that counts from 1. Third place shares the idle face with fifth and later.
FaceExpressionType CharacterRaceEvents::FinishPlaceToFace(int place) {
    switch (place) {
        case 1: return FaceExpressionType::HAPPY;
        case 2: return FaceExpressionType::CONFIDENT;
        case 4: return FaceExpressionType::EVIL;
        default: return FaceExpressionType::IDLE;
    }
}

void CharacterRaceEvents::OnPlayerDied(const PlayerEvent& e) {
    UserGameEventAnalytics* statistics = PlayerStatistics();
    if (!statistics || !m_character->IsPlayer || e.character != m_character) return;
    ++statistics->deaths;
    // A cause without "WEAPON" in it, even an empty one, counts as an obstacle. Only those deaths
    // are also reported with the level segment they happened in.
    if (e.DeathCause != SkillConstants::WEAPON_OBSTACLE && e.DeathCause.find("WEAPON") != std::string::npos) {
        ++statistics->death_by_weapon;
    } else {
        Analytics::SendRaceEvent(RaceWorld::GetSegmentNameFromMap(m_transform->Position().x), "Die");
        ++statistics->death_by_obstacle;
    }
}

void CharacterRaceEvents::OnKill(const PlayerEvent& e) {
    UserGameEventAnalytics* statistics = PlayerStatistics();
    if (statistics && e.character == m_character) ++statistics->kills;
}

} // namespace Trevalon
