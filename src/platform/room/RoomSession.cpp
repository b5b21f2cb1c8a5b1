/*
 * Joins the connection's packed messages to the scene. The loop hooks poll the connection, write
 * streams and flush; Poll calls back into the On... methods, which make or destroy objects, run
 * calls by name, or pass the news to every registered component. What this client does itself is
 * sent and then carried out here as well, since the relay does not return it, except for calls in
 * room order. Both directions find their objects through m_views, where ids below kViewIdsPerActor
 * belong to fixed views and the rest to objects made in a room.
 */
#include "platform/room/RoomSession.h"

#include <fmt/format.h>

#include "engine/app/Log.h"
#include "engine/app/Loop.h"
#include "engine/app/Time.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Template.h"
#include "platform/room/PackedValue.h"

namespace platform {

using namespace engine;
namespace room = protocol::room;

namespace {

/// The game takes a time of zero or less to mean "never".
constexpr double kOfflineClockStart = 100;

const LoopHook receiveHook(Phase::Network, [] { RoomSession::Get().connection.Poll(); });
const LoopHook streamHook(Phase::Late, [] { RoomSession::Get().SendStreamsWhenDue(); });
// What the frame has queued leaves at its end instead of waiting for the next frame's Poll.
const LoopHook sendHook(Phase::FrameEnd, [] { RoomSession::Get().connection.Flush(); });
// Abandon instead of Disconnect, so that no component hears OnDisconnected while the game is
// shutting down.
const LoopHook quitHook(Phase::Quit, [] { RoomSession::Get().connection.Abandon(); });

/// What a peer sends may be nonsense, which is no fault of this game.
template <class Delivery>
void DeliverFromPeer(int sender, Delivery delivery) {
    // Only a ValueError, the sign of a malformed message, is logged with its sender. Any other
    // exception passes on to Guarded.
    Guarded([&] {
        try {
            delivery();
        } catch (const ValueError& error) {
            Log::Error(fmt::format("Dropped a message from player {}: {}", sender, error.what()));
        }
    });
}

Table UnpackProperties(const room::PackedProperties& packed) {
    Table table;
    for (const auto& [key, bytes] : packed) {
        // Empty bytes mean that the room holds no such entry, so the key is missing from the
        // table. After a refused change, the components therefore get a table without that key.
        if (bytes.empty()) continue;
        try {
            table.Set(key, UnpackValue(bytes));
        } catch (const ValueError& error) {
            Log::Error(fmt::format("Dropped a room property: {}", error.what()));
        }
    }
    return table;
}

// The trailing MessageInfo marks a method as open to calls from other clients. A call with 2
// arguments fits a non-static method of 3 parameters whose last is a MessageInfo.
bool IsRemoteCall(const Method& method, size_t argumentCount) {
    return !method.isStatic && method.parameters.size() == argumentCount + 1 &&
           method.parameters.back()->type == &TypeOf<MessageInfo>();
}

// Runs the method on every component of the view that has a fitting one, not just the first. The
// arguments are taken by value because the info is appended to them.
void RunCall(NetworkView& view, std::string_view name, std::vector<Value> arguments, const MessageInfo& info) {
    const size_t argumentCount = arguments.size();
    arguments.push_back(ToValue(info));
    bool taken = false;
    for (const Ref<Component>& component : view.GetComponents<Component>()) {
        // A call on an earlier component may have destroyed this one, hence the test for null.
        const Method* method = component ? component->GetType().FindMethod(name) : nullptr;
        if (!method || !IsRemoteCall(*method, argumentCount)) continue;
        taken = true;
        Instance::Of(*component).Call(*method, arguments);
    }
    // From a peer, this ends as a logged, dropped message; from SendCall it goes to Guarded.
    if (!taken)
        throw ValueError(fmt::format("{} has no remote call {} of {} arguments", view.Name(), name, argumentCount));
}

// The path may come from a peer, so a missing template becomes a ValueError, which DeliverFromPeer
// handles. In Instantiate the same error reaches the caller.
Template LoadNetworkedTemplate(const std::string& path) {
    const Template found = Assets::Exists(path) ? Template::Load(path) : Template();
    if (!found || !found.Root()->GetComponent<NetworkView>())
        throw ValueError(fmt::format("{} is no template with a NetworkView", path));
    return found;
}

} // namespace

RoomSession::RoomSession() : connection(*this, &Time::Realtime) {
    // Capturing this is sound because the only session is the static one in Get, which lives until
    // the program exits.
    Loop::AddBusyCheck([this] { return connection.IsAwaitingReply(); });
}

RoomSession& RoomSession::Get() {
    static RoomSession session;
    return session;
}

// Without a shared clock, 2.5 seconds of game time read as 102.5, so even the first frame gives a
// positive time.
double RoomSession::NetworkTime() const {
    return connection.HasSharedClock() ? connection.SharedTime() : kOfflineClockStart + Time::Now();
}

// The state must be tested too: outside a room both actor numbers are 0 and would match. Offline
// this client counts as master even before it enters a room.
bool RoomSession::IsMaster() const {
    return connection.IsOffline() ||
           (connection.State() == ConnectionState::InRoom && connection.MasterActor() == connection.LocalActor());
}

bool RoomSession::Controls(const NetworkView& view) const {
    if (connection.IsOffline()) return true;
    // Owner 0 stands for the room, so control of such an object moves with the master role and
    // nothing in the view has to change.
    return view.m_ownerActor == 0 ? IsMaster() : view.m_ownerActor == connection.LocalActor();
}

Table RoomSession::Properties() const { return UnpackProperties(connection.Room().properties); }

void RoomSession::AddComponent(NetworkComponent& component) {
    // Sweeping only before the list would grow keeps the cost per component constant.
    if (m_components.size() == m_components.capacity()) std::erase(m_components, nullptr);
    // Components are not taken out when they are destroyed. Their entries turn null, Notify skips
    // them, and a later sweep removes them.
    m_components.push_back(&component);
}

// The id must be below kViewIdsPerActor, or the view would be cleared along with the room's
// objects. A view with an id already present takes over its entry.
void RoomSession::AddFixedView(NetworkView& view) { m_views[view.ViewId()] = &view; }

Ref<NetworkView> RoomSession::FindView(int viewId) const {
    const auto found = m_views.find(viewId);
    return found == m_views.end() ? Ref<NetworkView>() : found->second;
}

// Returns a separate list, so that callers can destroy objects while looping, which erases from
// m_views. Entries whose view has gone are left out.
std::vector<Ref<NetworkView>> RoomSession::Objects() const {
    std::vector<Ref<NetworkView>> objects;
    for (const auto& [viewId, view] : m_views)
        if (viewId >= room::kViewIdsPerActor && view) objects.push_back(view);
    return objects;
}

Ref<SceneObject> RoomSession::Instantiate(std::string_view templatePath, Vec3 position, float rotation,
                                          const std::vector<Value>& creationData, bool roomOwned) {
    if (connection.State() != ConnectionState::InRoom || (roomOwned && !IsMaster())) {
        Log::Error(fmt::format("Cannot make {}: not {} a room", templatePath, roomOwned ? "master of" : "in"));
        return {};
    }
    // Loaded for the check alone: a bad path throws here, before the other clients have been told
    // of an object that cannot be made.
    LoadNetworkedTemplate(std::string(templatePath));

    const Table recipe{{"path", templatePath}, {"at", position}, {"turn", rotation}, {"data", Table::List(creationData)}};
    const room::Spawn spawn{connection.LocalActor(), NextViewId(), roomOwned, PackValue(recipe)};
    // Sent first, so that calls which its hooks make find the object on the other clients too.
    connection.SendToRoom(spawn);
    // Built from the packed message, just as on the other clients, so all copies start from the
    // same values.
    return MakeObject(spawn);
}

// Each actor has its own block of ids, so clients never need to agree on one. If kViewIdsPerActor
// were 1000, actor 3 would use 3001 to 3999 and then begin again at 3001.
int RoomSession::NextViewId() {
    for (int tries = 1; tries < room::kViewIdsPerActor; ++tries) {
        m_lastSubId = m_lastSubId % (room::kViewIdsPerActor - 1) + 1;
        const int viewId = connection.LocalActor() * room::kViewIdsPerActor + m_lastSubId;
        // An entry whose view has gone still counts as taken, because other clients may still have
        // the object.
        if (!m_views.contains(viewId)) return viewId;
    }
    throw std::runtime_error("This client has used up its view ids");
}

Ref<SceneObject> RoomSession::MakeObject(const room::Spawn& spawn) {
    const Value recipe = UnpackValue(spawn.payload);
    // Converted before the object is made, so malformed data leaves nothing half built.
    const auto creationData = recipe["data"].As<std::vector<Value>>();
    const auto identify = [&](SceneObject& object) {
        // Not tested for null, since LoadNetworkedTemplate turns away templates whose root has no
        // view.
        const Ref<NetworkView> view = object.GetComponent<NetworkView>();
        view->m_viewId = spawn.viewId;
        view->m_ownerActor = spawn.roomOwned ? 0 : spawn.sender;
        view->m_creationData = creationData;
        m_views[spawn.viewId] = view;
    };
    return LoadNetworkedTemplate(recipe["path"].Text())
        .Instantiate({.position = recipe["at"].ToVector(), .rotation = recipe["turn"].As<float>(), .prepare = identify});
}

void RoomSession::DestroyEverywhere(NetworkView& view) {
    // Ignores a view that is not registered, such as one destroyed a moment ago whose object has
    // not gone yet.
    if (FindView(view.ViewId()) != &view) return;
    if (!Controls(view)) return Log::Error(fmt::format("Cannot destroy {}: another client controls it", view.Name()));
    connection.SendToRoom(room::Despawn{view.ViewId()});
    DestroyLocally(view);
}

void RoomSession::DestroyOwnObjects() {
    // Room objects have owner 0 and stay, even those that this client made.
    for (const auto& view : Objects())
        if (view->m_ownerActor == connection.LocalActor()) DestroyEverywhere(*view);
}

void RoomSession::DestroyAllLocally() {
    for (const auto& view : Objects()) DestroyLocally(*view);
    // The loop has erased the live views. This drops the entries whose view had already gone, and
    // keeps the fixed ones.
    m_views.erase(m_views.lower_bound(room::kViewIdsPerActor), m_views.end());
}

void RoomSession::DestroyLocally(NetworkView& view) {
    // Erased at once, so that messages still arriving for this id no longer find the object. The
    // object is also remembered for OnEntered.
    m_views.erase(view.ViewId());
    m_doomed.push_back(view.GetObject());
    view.GetObject()->Destroy();
}

void RoomSession::SendCall(NetworkView& view, std::string_view method, CallTarget target,
                           const std::vector<Value>& arguments) {
    if (connection.State() != ConnectionState::InRoom || FindView(view.ViewId()) != &view) return;

    const MessageInfo info{connection.LocalActor(), NetworkTime()};
    const std::string payload = PackValue(Table{{"call", method}, {"with", Table::List(arguments)}});
    // In room order, this client must wait for its own call to come back, so that it runs in the
    // same place among the others' calls. Offline or alone there is no order to keep, and it runs
    // at once.
    const bool viaRelay =
        target == CallTarget::AllInRoomOrder && !connection.IsOffline() && connection.Players().size() > 1;
    room::Call call{{info.sender, view.ViewId(), info.timestamp, payload}};
    call.toSenderToo = viaRelay;
    connection.SendToRoom(call);
    // Runs after sending, so calls that the method makes in turn reach the others after this one.
    // A call via the relay runs in OnCall instead.
    if (target != CallTarget::Others && !viaRelay) Guarded([&] { RunCall(view, method, arguments, info); });
}

void RoomSession::SendStreamsWhenDue() {
    if (Time::Now() < m_nextStreamAt) return;
    // Counting from when it was due keeps the rate when the interval is no whole number of frames.
    const double interval = 1.0 / settings.streamRate;
    // At 10 a second, a stream due at 5.00 and sent at 5.01 is next due at 5.10. After a stall
    // until 9.00 the second term gives 9.05, so missed streams are not made up in a burst.
    m_nextStreamAt = std::max(m_nextStreamAt + interval, Time::Now() + interval / 2);

    if (connection.Players().size() < 2) return;
    // Tested again because an earlier view's write hook may have destroyed this one.
    for (const auto& view : Objects())
        if (view && view->IsActiveAndEnabled() && Controls(*view)) Guarded([&] { SendStream(*view); });
}

// All components of the view write into one message, one after another. OnStream hands it out in
// the same way, so each must read just what its counterpart wrote.
void RoomSession::SendStream(NetworkView& view) {
    StateStream stream;
    for (const auto& component : view.GetComponents<NetworkComponent>())
        if (component) component->OnWriteStream(stream);
    if (stream.Values().empty()) return;
    connection.SendToRoom(
        room::Stream{{connection.LocalActor(), view.ViewId(), NetworkTime(), PackValue(Table::List(stream.Values()))}});
}

template <class... Parameters>
void RoomSession::Notify(void (NetworkComponent::*hook)(const Parameters&...), const Parameters&... arguments) {
    // Loops over a copy, since a hook may create components and so change or reallocate
    // m_components.
    for (const auto& component : std::vector(m_components))
        if (component && component->GetObject() && !component->GetObject()->IsTemplate())
            Guarded([&] { (component.Get()->*hook)(arguments...); });
}

void RoomSession::OnConnected() { Notify(&NetworkComponent::OnConnectedToMaster); }

void RoomSession::OnUserLimitReached() { Notify(&NetworkComponent::OnUserLimitReached); }

void RoomSession::OnHostLimitReached() { Notify(&NetworkComponent::OnHostLimitReached); }

void RoomSession::OnDisconnected() {
    // Cleared before the hooks run, so they no longer find the lost room's objects.
    DestroyAllLocally();
    Notify(&NetworkComponent::OnDisconnected);
}

void RoomSession::OnEntered() {
    // When the last room was left in this very frame, its objects must not be taken for this room's.
    for (const auto& object : std::exchange(m_doomed, {}))
        if (object) object->DestroyImmediate();
    // Reset before the hooks, which may already make objects.
    m_lastSubId = 0;
    Notify(&NetworkComponent::OnJoinedRoom);
}

void RoomSession::OnEnterFailed(const room::EnterFailed& failure) {
    // A failed JoinOrCreate is reported as a failed join, like Join itself.
    Notify(failure.mode == room::EnterMode::Create       ? &NetworkComponent::OnCreateRoomFailed
           : failure.mode == room::EnterMode::JoinRandom ? &NetworkComponent::OnRandomJoinFailed
                                                         : &NetworkComponent::OnJoinRoomFailed,
           RoomError{failure.code, failure.message});
}

void RoomSession::OnPlayerEntered(const RoomPlayer& player) { Notify(&NetworkComponent::OnPlayerEntered, player); }

void RoomSession::OnPlayerLeft(const RoomPlayer& player) {
    // Nothing is sent, because each client removes the leaver's objects by itself. Room objects
    // stay, whoever made them.
    for (const auto& view : Objects())
        if (view->m_ownerActor == player.actorNumber) DestroyLocally(*view);
    Notify(&NetworkComponent::OnPlayerLeft, player);
}

void RoomSession::OnMasterSwitched(const RoomPlayer& player) { Notify(&NetworkComponent::OnMasterSwitched, player); }

void RoomSession::OnRefused(const std::string& reason) { Log::Warning("The room refused a request: " + reason); }

void RoomSession::OnProperties(const room::PackedProperties& changes) {
    Notify(&NetworkComponent::OnRoomPropertiesChanged, UnpackProperties(changes));
}

void RoomSession::OnSpawn(const room::Spawn& spawn) {
    DeliverFromPeer(spawn.sender, [&] { MakeObject(spawn); });
}

void RoomSession::OnDespawn(int viewId) {
    // An unknown id is ignored, as the object may already have been destroyed here.
    if (const auto view = FindView(viewId)) DestroyLocally(*view);
}

void RoomSession::OnCall(const room::Call& call) {
    const auto view = FindView(call.viewId);
    if (!view) return;
    DeliverFromPeer(call.sender, [&] {
        const Value message = UnpackValue(call.payload);
        // Sender and time come from the message's own fields, not from the payload.
        RunCall(*view, message["call"].Text(), message["with"].As<std::vector<Value>>(), {call.sender, call.sentAt});
    });
}

void RoomSession::OnStream(const room::Stream& message) {
    const auto view = FindView(message.viewId);
    // After a change of master, a late stream from the old one must not overwrite the state that
    // this client now controls.
    if (!view || Controls(*view)) return;
    DeliverFromPeer(message.sender, [&] {
        StateStream stream(UnpackValue(message.payload).As<std::vector<Value>>());
        for (const auto& component : view->GetComponents<NetworkComponent>())
            if (component) component->OnReadStream(stream, {message.sender, message.sentAt});
    });
}

} // namespace platform
