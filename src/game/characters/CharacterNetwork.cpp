#include "game/characters/CharacterNetwork.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "engine/physics/CapsuleController.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterPhysics.h"
#include "game/core/events/LobbyEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/timing/Timer.h"
#include "game/level/LevelCamera.h"
#include "game/level/RaceWorld.h"
#include "game/race/network/NetworkEvent.h"
#include "game/race/network/NetworkPlayerData.h"
#include "game/race/network/Senders.h"
#include "game/shell/Globals.h"
#include "game/skills/SkillConstants.h"
#include "game/skills/SkillSystem.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomService.h"

namespace Trevalon {

using platform::MessageInfo;
using platform::RoomService;

namespace {

/// A copy that is nearer than this, squared, is left where it is.
constexpr float kInPlaceSqr = 0.001f;

bool Lists(const std::vector<RaceWorld::RacerView>& racers, RaceWorld::RacerView view) {
    return std::ranges::find(racers, view) != racers.end();
}

void AnnounceIfAllFinished() {
    const auto hasFinished = [](RaceWorld::RacerView view) { return Lists(RaceWorld::FinishedPlayers, view); };
    if (!RaceWorld::Players.empty() && std::ranges::all_of(RaceWorld::Players, hasFinished)) {
        RaceEvent::Emit(RaceEvent::ALL_PLAYERS_FINISHED);
    }
}

} // namespace

REFLECT(CharacterNetwork, CharacterBehaviour)
    .Field("INTERPOLATE_THRESHOLD_SQR", &CharacterNetwork::INTERPOLATE_THRESHOLD_SQR)
    .Field("Interpolation", &CharacterNetwork::Interpolation)
    .Method("RPC_Jump", &CharacterNetwork::RPC_Jump)
    .Method("ReachedFinal", &CharacterNetwork::ReachedFinal)
    .Method("SetReadyForRacing", &CharacterNetwork::SetReadyForRacing)
    .Method("LobbyChat", &CharacterNetwork::LobbyChat)
    .Method("RaceSort", &CharacterNetwork::RaceSort)
    .Method("TeleportToFinishLine", &CharacterNetwork::TeleportToFinishLine)
    .Order(-1);

int CharacterNetwork::ViewID() const { return View()->ViewId(); }

bool CharacterNetwork::IsMine() const { return View()->IsMine(); }

void CharacterNetwork::ApplyInstantiationData() {
    const std::vector<Value>& data = View()->CreationData();
    if (data.empty()) {
        Log::Error("Instantiation Data is Null");
    } else if (const auto playerData = NetworkPlayerData::Deserialize(data)) {
        m_character->LoadNetworkData(*playerData);
    } else {
        Log::Error("Instantiation Data is malformed");
    }
}

void CharacterNetwork::OnDestroy() {
    Timer::Stop(std::to_string(InstanceId()));
    const bool wasAwaited = Lists(RaceWorld::Players, View()) && !Lists(RaceWorld::FinishedPlayers, View());
    NetworkEvent::Emit(NetworkEvent::PLAYER_GO_DESTROYED, View(), {.username = m_character->Username});
    // Outside a room it is this client that has left, and every racer is going.
    if (wasAwaited && RoomService::InRoom()) AnnounceIfAllFinished();
}

void CharacterNetwork::OnWriteStream(platform::StateStream& stream) {
    if (!m_character->IsLocked()) stream.Write(m_transform->Position());
}

void CharacterNetwork::OnReadStream(platform::StateStream& stream, const MessageInfo& info) {
    if (m_character->IsLocked() || !SentByController(*View(), info)) return;
    Sync(stream.Read().As<Vec3>(), info.timestamp);
}

void CharacterNetwork::Sync(Vec3 position, double sentAt) {
    RemotePosition = position;
    LastRemotePacketTime = sentAt;
    GotSync = true;
}

void CharacterNetwork::OnFixedUpdate() {
    if (GotSync && !m_character->IsFinished && m_character->IsRaceRunning) CorrectPosition();
    GotSync = false;
}

void CharacterNetwork::CorrectPosition() {
    if (LastRemotePacketTime < LastNetworkSyncTime) return;
    LocalPosition = Vec3(Vec2(m_transform->Position()), 0);
    RemotePosition.z = 0;
    const Vec2 error = RemotePosition - LocalPosition;
    const float errorSqr = glm::dot(error, error);
    if (errorSqr < kInPlaceSqr) return;

    if (errorSqr > INTERPOLATE_THRESHOLD_SQR) {
        m_transform->SetPosition(RemotePosition);
    } else {
        const float share = static_cast<float>(RoomService::SendRate()) * Time::FixedStep() * Interpolation;
        m_character->Controller->Move(error * share);
    }
    LastNetworkSyncTime = LastRemotePacketTime;
}

void CharacterNetwork::SendRPCToAll(std::string_view rpcName, const std::vector<Value>& data) {
    View()->Call(rpcName, platform::CallTarget::All, data);
}

void CharacterNetwork::SendRPC_Jump(bool forceSingleJump) {
    if (!m_transform || SkillSystem::HasModifier(GetObject(), SkillConstants::MODIFIER_FREEZE)) return;
    rpcObject_Jump[0] = m_transform->Position();
    rpcObject_Jump[1] = forceSingleJump;
    SendRPCToAll("RPC_Jump", rpcObject_Jump);
}

void CharacterNetwork::SendRPC_ReachedFinal() {
    // Through the relay even to this client: when the master and a racer's own client both confirm finishes, every
    // client must meet them in one order, or each would show its own standings.
    View()->Call("ReachedFinal", platform::CallTarget::AllInRoomOrder,
                 {RoomService::NetworkTime(), RaceWorld::GetFirstFreePlaceIndex()});
}

void CharacterNetwork::SendChatMessage(const std::string& message) {
    SendRPCToAll("LobbyChat", {m_character->Username, message});
}

void CharacterNetwork::RPC_Jump(Vec3 position, bool forceSingleJump, const MessageInfo& info) {
    if (!m_character || !m_character->Physics || !SentByController(*View(), info)) return;
    m_character->Physics->Jump(position, forceSingleJump, IsMine() ? -1 : info.timestamp);
}

void CharacterNetwork::SetReadyForRacing(const MessageInfo& info) {
    if (SentByController(*View(), info)) m_character->IsReadyForRacing = true;
}

void CharacterNetwork::LobbyChat(const std::string& /*username*/, const std::string& message, const MessageInfo& info) {
    if (!SentByController(*View(), info)) return;
    // The name in the call could be anybody's.
    LobbyEvent::Emit(LobbyEvent::ROOM_CHAT_MESSAGE, {}, {.username = m_character->Username, .message = message});
}

void CharacterNetwork::RaceSort(int order, const MessageInfo& info) {
    if (!SentByMaster(info)) return;
    if (m_character->raceOrder != -1) {
        Log::Info("Player sort order has already been set..");
        return;
    }
    m_character->raceOrder = order;
    RaceEvent::Emit(RaceEvent::RACE_SORT_RECEIVED, m_character);
}

void CharacterNetwork::TeleportToFinishLine(int place, Vec3 position, const MessageInfo& info) {
    if (!SentByMaster(info)) return;
    Log::Info(fmt::format("{}: Got Teleport To Finish Line at Place: {}", m_character->Username, place));
    // The master sends this to every racer it has not seen confirmed, and a confirmation of its own may still be on
    // its way back through the relay: that one has set the place already, here as everywhere.
    if (Lists(RaceWorld::FinishedPlayers, View())) return;

    // A racer past the line here may not be there on the master: it is left where it is, but its finish counts at
    // this point of the room's order, as on every other client, or the places after it would differ here.
    if (!m_character->IsCrossedFinishLine()) {
        m_character->SetIsCrossedFinishLine(true);
        m_character->ResetToRunningState();
        if (const Ref<LevelCamera> camera = LevelCamera::Get(); camera && m_character->IsPlayer) {
            camera->SetSize(Globals::CAMERA_SIZE_FINISH);
            camera->SetTargetSize(Globals::CAMERA_SIZE_FINISH);
            camera->TeleportToEnd(position);
        }
        m_transform->SetPosition(RaceWorld::FindGroundFromPosition(position, m_character->LastGoodRespawnPosition));
    }
    // When the master sent it, as every client heard it at another moment.
    RecordFinish(info.timestamp);
}

void CharacterNetwork::ReachedFinal(double time, int /*place*/, const MessageInfo& info) {
    if (SentByMaster(info) || SentByController(*View(), info)) RecordFinish(time);
}

void CharacterNetwork::RecordFinish(double time) {
    if (Lists(RaceWorld::FinishedPlayers, View())) {
        Log::Info("Character already finished.");
        return;
    }
    const int place = RaceWorld::GetFirstFreePlaceIndex();
    Log::Info(fmt::format("Finishing {} at place: {}", m_character->Username, place));
    RaceWorld::FinishedPlayers.push_back(View());
    const auto raceTime = static_cast<float>(time - RaceStartedNetworkTime);
    RaceEvent::Emit(RaceEvent::PLAYER_FINISHED_TIME, {},
                    {.finishIndex = place, .time = raceTime, .character = m_character});

    // The master's copy can cross the line just as the racer dies here, and the revival that ends now never shows it.
    if (m_character->IsDead()) m_character->ResetToRunningState();
    SkillSystem::ResetAllBehaviours(GetObject());
    m_character->IsFinished = true;
    if (m_character->IsPlayer) {
        RaceEvent::Emit(RaceEvent::LOCAL_PLAYER_FINISHED, {}, {.finishIndex = place, .character = m_character});
    }
    const Table record{{"view", View()}, {"time", time}, {"isBot", m_character->IsBot}, {"place", place}};
    RaceEvent::Emit(RaceEvent::PLAYER_FINISHED, {}, {.playerFinishData = record, .finishIndex = place});
    AnnounceIfAllFinished();
}

} // namespace Trevalon
