#pragma once

#include <map>
#include <vector>

#include "platform/room/NetworkComponent.h"
#include "platform/room/RoomConnection.h"

namespace platform {

/// Joins the process's one room connection to the scene: makes and removes networked objects, runs calls and streams,
/// and tells the network components what happens. The game uses it through RoomService and NetworkView.
class RoomSession final : private RoomConnection::Listener {
public:
    /// What the game sets through RoomService.
    struct Settings {
        std::string host;
        int port = 0;
        std::string playerName;
        int sendRate = 12;
        int streamRate = 10;
    };

    static RoomSession& Get();

    Settings settings;
    RoomConnection connection;

    double NetworkTime() const;
    bool IsMaster() const;
    bool Controls(const NetworkView& view) const;
    engine::Table Properties() const;

    void AddComponent(NetworkComponent& component);
    void AddFixedView(NetworkView& view);
    engine::Ref<NetworkView> FindView(int viewId) const;

    engine::Ref<engine::SceneObject> Instantiate(std::string_view templatePath, engine::Vec3 position, float rotation,
                                                 const std::vector<engine::Value>& creationData, bool roomOwned);
    void DestroyEverywhere(NetworkView& view);
    void DestroyOwnObjects();
    void DestroyAllLocally();

    void SendCall(NetworkView& view, std::string_view method, CallTarget target,
                  const std::vector<engine::Value>& arguments);
    void SendStreamsWhenDue();

private:
    RoomSession();

    void OnConnected() override;
    void OnUserLimitReached() override;
    void OnHostLimitReached() override;
    void OnDisconnected() override;
    void OnEntered() override;
    void OnEnterFailed(const protocol::room::EnterFailed& failure) override;
    void OnRefused(const std::string& reason) override;
    void OnPlayerEntered(const RoomPlayer& player) override;
    void OnPlayerLeft(const RoomPlayer& player) override;
    void OnMasterSwitched(const RoomPlayer& player) override;
    void OnProperties(const protocol::room::PackedProperties& changes) override;
    void OnSpawn(const protocol::room::Spawn& spawn) override;
    void OnDespawn(int viewId) override;
    void OnCall(const protocol::room::Call& call) override;
    void OnStream(const protocol::room::Stream& stream) override;

    template <class... Parameters>
    void Notify(void (NetworkComponent::*hook)(const Parameters&...), const Parameters&... arguments);

    /// The living objects of the room, without the fixed views. A copy, since hooks may add and remove some.
    std::vector<engine::Ref<NetworkView>> Objects() const;
    int NextViewId();
    engine::Ref<engine::SceneObject> MakeObject(const protocol::room::Spawn& spawn);
    void DestroyLocally(NetworkView& view);
    void SendStream(NetworkView& view);

    std::vector<engine::Ref<NetworkComponent>> m_components;
    std::map<int, engine::Ref<NetworkView>> m_views;
    /// Destroyed, but possibly still there until the end of the frame.
    std::vector<engine::Ref<engine::SceneObject>> m_doomed;
    int m_lastSubId = 0;
    double m_nextStreamAt = 0;
};

} // namespace platform
