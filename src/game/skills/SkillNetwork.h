#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Prelude.h"
#include "platform/room/NetworkComponent.h"

namespace Trevalon {

/// Carries skills to the other clients of the room: whole skills, single explicit behaviours, and ends. Each client has
/// one object with this component in the room, and sends through it.
///
/// A behaviour's network id names it in the whole room for the whole race. A root's is this client's prefix and its
/// counter, "2.11"; a child's is its parent's id and its number among the children of the same reach, "2.11.1" for
/// the first that every client casts and "2.11:1" for the first cast at a target, which travels by itself if at all.
/// Separators keep the parts apart, so no id can be read as another's, nor as a racer's, which is a plain number.
class SkillNetwork : public platform::NetworkComponent {
public:
    /// Begins every root id that this client makes: its actor number, once it has joined a room. Actors in a room are
    /// numbered once and never again.
    static inline std::string LOCAL_NETWORK_IDENTIFIER = "a";
    /// Never goes back, so that no root id comes twice from one client.
    static inline std::uint32_t NETWORK_ITERATOR = 0;
    static inline Ref<SceneObject> NetworkProxy;
    static inline Ref<platform::NetworkView> NetworkConnector;
    static inline bool IsInitialized = false;

    static void Init();
    static void SetupEvents();
    /// On joining a room.
    static void SetupNetworkConnector();
    /// A fresh root id.
    static std::string GenerateNetworkID();
    /// The id of a parent's `ordinal`th child, counting from 1; those cast on one client alone are counted apart.
    static std::string ChildNetworkID(std::string_view parentID, std::uint32_t ordinal, bool isOnOneClient);
    /// The id of the skill that a behaviour belongs to: "2.11" for "2.11:1.3".
    static std::string RootNetworkID(std::string_view networkID);

    /// Racers are known by their view's id and projectiles by a behaviour's. Empty for other objects.
    static std::string FindNetworkID(Ref<SceneObject> object);
    static Ref<SceneObject> RemoteFindByNetworkID(std::string_view id);
    /// The first object under an id stays.
    static void RegisterRemoteNetworkID(const std::string& id, Ref<SceneObject> object);
    static void UnregisterRemoteNetworkID(std::string_view id);

    /// Only what a registered racer casts is sent. Unregistering ends all of its behaviours.
    static void RegisterPhotonView(Ref<platform::NetworkView> view);
    static void UnregisterPhotonView(Ref<platform::NetworkView> view);
    static void UnregisterAllPhotonViews();

    /// The remote calls. Their one argument is the list of a SkillNetworkPacket's values.
    void RemoteSkillCast(const Value& values, const platform::MessageInfo& info);
    void RemoteBehaviourCast(const Value& values, const platform::MessageInfo& info);
    void RemoteDeactivate(const Value& values, const platform::MessageInfo& info);

private:
    static void EventToRpcBridge(const std::string& eventID, const std::string& rpcID);

    static inline std::vector<Ref<platform::NetworkView>> registeredPhotonViews;
};

} // namespace Trevalon
