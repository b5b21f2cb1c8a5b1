/*
 * Relays skills between the clients of a room. Outward, three SkillEvent types are bridged to
 * remote calls: PacketFor turns an event into a packet or refuses it, and the connector calls the
 * others. Inward, a remote call unpacks its list, asks SkillSenders whether that player may send
 * it, then hands it to SkillSystem or announces an end. Init must have run for events to be heard,
 * and SetupNetworkConnector must have succeeded for packets to leave. A racer must be registered
 * too, since its BEHAVIOUR_NETWORK supplies the caster's id.
 */
#include "game/skills/SkillNetwork.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/app/Immortal.h"
#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "game/core/events/ClientEvent.h"
#include "game/devtools/Developer.h"
#include "game/race/network/NetworkEvent.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillNetworkEvent.h"
#include "game/skills/SkillSenders.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kinds/BEHAVIOUR_NETWORK.h"
#include "platform/room/RoomService.h"

namespace Trevalon {
namespace {

using platform::NetworkView;
using platform::RoomService;

// All subscriptions here use this one name, so UnsubscribeAll can remove them together.
constexpr auto kObserver = "SkillNetwork";
constexpr auto kConnectorTemplate = "Prefabs/Misc/SkillNetworkConnector";
constexpr Vec3 kOutOfSight{-999, -999, 0};
constexpr char kSeparator = '.';
constexpr char kSeparatorOnOneClient = ':';

// Ids are unique in the list, objects need not be: for an object under two ids, FindNetworkID
// gives the one registered first.
struct NetworkedObject {
    std::string id;
    Ref<SceneObject> object;
};

std::vector<NetworkedObject>& remoteNetworkIDs() {
    static Immortal<std::vector<NetworkedObject>> objects;
    return *objects;
}

/// None for a behaviour that stays on this client.
std::optional<SkillNetworkPacket> PacketFor(const SkillEvent& e) {
    const SkillBehaviour::Ptr& behaviour = e.behaviour;
    // A replica must not be sent again, or clients would echo each other's casts. Without a
    // network id, the others could not be told later what to end.
    if (!behaviour || behaviour->IsRemote || behaviour->LocalOnly || behaviour->networkID.empty()) return std::nullopt;
    const auto sender = SkillSystem::GetBehaviour<BEHAVIOUR_NETWORK>(behaviour->caster);
    if (!sender) return std::nullopt;
    // Changes the behaviour itself, although the event is const, because the key for the packet is
    // made from this ID.
    if (behaviour->ID.empty()) behaviour->ID = behaviour->KindName();

    if (e.type == SkillEvent::BEHAVIOUR_DEACTIVATE)
        return SkillNetworkPacket{.NetworkID_Behaviour = behaviour->networkID};
    // Replicas ask neither the chance nor the cooldown again, so they would run what was stopped here.
    if (behaviour->HasFailedChance()) return std::nullopt;
    // Holds for whole skills only; an explicit behaviour is sent even when CastActivated is false.
    if (e.type == SkillEvent::LOCAL_SKILL_CAST && !behaviour->CastActivated) return std::nullopt;
    return SkillNetworkPacket{SkillSystem::CastIDToKey(behaviour->ID), behaviour->networkID, sender->networkID,
                              behaviour->TargetsAsRemote(), behaviour->ParameterData};
}

// None for a value that is no table and for a malformed list alike. The remote calls ignore both
// silently and log only a readable packet that its sender may not send.
std::optional<SkillNetworkPacket> Unpack(const Value& values) {
    return values.IsTable() ? SkillNetworkPacket::Deserialize(values.GetTable().items) : std::nullopt;
}

void Drop(const SkillNetworkPacket& packet, const platform::MessageInfo& info) {
    Log::Warning(fmt::format("Dropped a skill call from player {} that is not its to send: {}", info.sender,
                             packet.NetworkID_Behaviour));
}

} // namespace

// These names are the strings that SetupEvents gives to the bridge, so a method must be renamed in
// both places.
REFLECT(SkillNetwork, platform::NetworkComponent)
    .Method("RemoteSkillCast", &SkillNetwork::RemoteSkillCast)
    .Method("RemoteBehaviourCast", &SkillNetwork::RemoteBehaviourCast)
    .Method("RemoteDeactivate", &SkillNetwork::RemoteDeactivate);

void SkillNetwork::Init() {
    if (!std::exchange(IsInitialized, true)) SetupEvents();
}

void SkillNetwork::SetupEvents() {
    // Makes a repeated call harmless: with doubled listeners, each cast would go out twice.
    GameEvent::UnsubscribeAll(kObserver);
    EventToRpcBridge(SkillEvent::LOCAL_SKILL_CAST, "RemoteSkillCast");
    EventToRpcBridge(SkillEvent::EXPLICIT_BEHAVIOUR_CAST, "RemoteBehaviourCast");
    EventToRpcBridge(SkillEvent::BEHAVIOUR_DEACTIVATE, "RemoteDeactivate");
    GameEvent::On<NetworkEvent>(kObserver, NetworkEvent::PLAYER_GO_INITIALIZED,
                                [](const NetworkEvent& e) { RegisterPhotonView(e.sender.AsObject<NetworkView>()); });
    GameEvent::On<NetworkEvent>(kObserver, NetworkEvent::PLAYER_GO_DESTROYED,
                                [](const NetworkEvent& e) { UnregisterPhotonView(e.sender.AsObject<NetworkView>()); });
    GameEvent::On<ClientEvent>(kObserver, ClientEvent::APP_IS_QUITING, &UnregisterAllPhotonViews);
}

void SkillNetwork::EventToRpcBridge(const std::string& eventID, const std::string& rpcID) {
    GameEvent::On<SkillEvent>(kObserver, eventID, [rpcID](const SkillEvent& e) {
        // Events that come while there is no connection are dropped, not queued.
        if (!RoomService::IsConnected() || !NetworkConnector) return;
        const auto packet = PacketFor(e);
        if (!packet) return;
        if (Developer::Settings) SkillNetworkEvent::Emit(SkillNetworkEvent::PACKET_SENT, {}, {.packet = packet});
        // The five values are wrapped in one table, because the remote methods take a single
        // argument and Unpack expects a table.
        NetworkConnector->Call(rpcID, platform::CallTarget::Others, {Table::List(packet->Serialize())});
    });
}

void SkillNetwork::SetupNetworkConnector() {
    if (NetworkProxy) return;
    NetworkProxy = RoomService::Instantiate(kConnectorTemplate, kOutOfSight);
    // After a failure NetworkProxy stays null, so a later call tries again, and root ids keep
    // their earlier prefix.
    if (!NetworkProxy) return;
    NetworkConnector = NetworkProxy->GetComponent<NetworkView>();
    LOCAL_NETWORK_IDENTIFIER = std::to_string(RoomService::LocalPlayer().actorNumber);
}

std::string SkillNetwork::GenerateNetworkID() {
    return fmt::format("{}{}{}", LOCAL_NETWORK_IDENTIFIER, kSeparator, NETWORK_ITERATOR++);
}

std::string SkillNetwork::ChildNetworkID(std::string_view parentID, std::uint32_t ordinal, bool isOnOneClient) {
    return fmt::format("{}{}{}", parentID, isOnOneClient ? kSeparatorOnOneClient : kSeparator, ordinal);
}

std::string SkillNetwork::RootNetworkID(std::string_view networkID) {
    constexpr char separators[] = {kSeparator, kSeparatorOnOneClient, '\0'};
    // For "2.11:1.3" the first separator is at 1 and the second at 4, so the first four
    // characters, "2.11", remain. With fewer than two separators the position is npos and the
    // whole id comes back.
    const size_t counter = networkID.find_first_of(separators);
    const size_t child = counter == std::string_view::npos ? counter : networkID.find_first_of(separators, counter + 1);
    return std::string(networkID.substr(0, child));
}

std::string SkillNetwork::FindNetworkID(Ref<SceneObject> object) {
    for (const NetworkedObject& entry : remoteNetworkIDs()) {
        if (entry.object == object) return entry.id;
    }
    return "";
}

Ref<SceneObject> SkillNetwork::RemoteFindByNetworkID(std::string_view id) {
    const auto found = std::ranges::find(remoteNetworkIDs(), id, &NetworkedObject::id);
    return found == remoteNetworkIDs().end() ? nullptr : found->object;
}

void SkillNetwork::RegisterRemoteNetworkID(const std::string& id, Ref<SceneObject> object) {
    // A second object under a taken id is ignored, so the old entry must be unregistered before
    // the id can be reused.
    if (std::ranges::count(remoteNetworkIDs(), id, &NetworkedObject::id) == 0)
        remoteNetworkIDs().push_back({id, object});
}

void SkillNetwork::UnregisterRemoteNetworkID(std::string_view id) {
    std::erase_if(remoteNetworkIDs(), [&](const NetworkedObject& entry) { return entry.id == id; });
}

void SkillNetwork::RegisterPhotonView(Ref<NetworkView> view) {
    if (!view) return;
    registeredPhotonViews.push_back(view);
    const auto registration = SkillBehaviour::Create<BEHAVIOUR_NETWORK>();
    registration->networkID = std::to_string(view->ViewId());
    // The id is set before Cast, and PacketFor later reads it as the caster's id.
    registration->NetworkStatus(view->IsMine())->Caster(view->GetObject())->Cast();
}

void SkillNetwork::UnregisterPhotonView(Ref<NetworkView> view) {
    if (!view) return;
    std::erase(registeredPhotonViews, view);
    const Ref<SceneObject> racer = view->GetObject();
    SkillSystem::DeactivateAllBehaviours(racer, false);
    // Ends cast behaviours of their own, which must not outlive the racer either.
    SkillSystem::DeactivateAllBehaviours(racer, false);
    // Comes last, so that tags added during the two passes above go as well.
    SkillSystem::RemoveAllModifiers(racer);
}

void SkillNetwork::UnregisterAllPhotonViews() {
    // The member is emptied first and the loop runs over the old list; otherwise the erase in
    // UnregisterPhotonView would shift the elements under the loop.
    for (const auto& view : std::exchange(registeredPhotonViews, {})) UnregisterPhotonView(view);
}

void SkillNetwork::RemoteSkillCast(const Value& values, const platform::MessageInfo& info) {
    const auto packet = Unpack(values);
    if (packet && !SkillSenders::MayCastSkill(*packet, info)) return Drop(*packet, info);
    if (packet) SkillSystem::RemoteSkillCast(*packet);
}

void SkillNetwork::RemoteBehaviourCast(const Value& values, const platform::MessageInfo& info) {
    const auto packet = Unpack(values);
    if (packet && !SkillSenders::MayCastBehaviour(*packet, info)) return Drop(*packet, info);
    if (packet) SkillSystem::RemoteBehaviourCast(*packet);
}

void SkillNetwork::RemoteDeactivate(const Value& values, const platform::MessageInfo& info) {
    const auto packet = Unpack(values);
    if (packet && !SkillSenders::MayEnd(*packet, info)) return Drop(*packet, info);
    if (packet)
        SkillNetworkEvent::Emit(SkillNetworkEvent::BEHAVIOUR_DEACTIVATE, {},
                                {.networkID = packet->NetworkID_Behaviour});
}

} // namespace Trevalon
