#pragma once

#include <map>
#include <string>

#include "game/core/Prelude.h"
#include "game/race/network/RaceType.h"
#include "platform/room/NetworkComponent.h"

namespace Trevalon {

/// Gets the player into a room and keeps the room's clients in step: matchmaking, racers and bots, the calls that
/// concern the whole race, and the watch for clients that fall silent. It reports through NetworkEvent.
/// There is one, on the boot object, beside a network view with a fixed id.
class NetworkManager : public platform::NetworkComponent {
public:
    static inline RaceType raceType = RaceType::RACE;
    /// The room to join or create; empty leaves the name to the service. It is a private room's only key.
    static inline std::string FriendRacePassword;
    /// The next end of the connection is reported as a silent reconnect.
    static inline bool SILENT_RECONNECT = false;

    static Ref<NetworkManager> Get() { return s_instance; }

    /// For the next `Connect`.
    static void SetRaceOptions(RaceType type, std::string password = {});
    /// An online race ends up in PHOTON_ROOM_JOINED; a practice race goes on to the race screen by itself.
    void Connect();
    /// Also forgets the race options.
    void Disconnect();
    static void ReloadApp();
    /// Warns the player of a slow connection.
    static void CheckForSlowPing();

    /// A name for a friend race, which begins with this player's region.
    static std::string GenerateRoomName();
    static platform::Region GetRegionFromRoomName(std::string_view roomName);

    /// Needs a loaded user.
    static void AddLocalPlayerToRoom();
    /// A bot that passes for a player of those averages. Only the master makes one.
    static void AddBotToRoom(int idx, int averageLevel, int averageLeague, float averageKillDeathRatio,
                             bool randomName);
    static void AddToPrefabCache(std::string_view path);

    static void AddPlayer(const platform::RoomPlayer& player);
    static void RemovePlayer(const platform::RoomPlayer& player);
    static void UpdateClientActivityToCurrentTime(const platform::RoomPlayer& player);
    bool IsClientTimedout(int ID, float timeout) const;

    /// The master gives each racer its start spot.
    static void SortPlayersInLobby();
    static void SendLevelObjectCommand(int id, const std::string& cmd);

    /// Remote calls, sent as `NetworkManager::Get()->View()->Call("StartRace", CallTarget::All, {theme})`.
    /// These four count only when they come from the master.
    void StartRace(int theme, const platform::MessageInfo& info);
    void StartCountdown(double time, const platform::MessageInfo& info);
    void StartRaceTimeout(double time, const platform::MessageInfo& info);
    void FakeDisconnectClient(int playerID, const platform::MessageInfo& info);
    /// And these from anyone.
    void ClientClock(double time, int ID, const platform::MessageInfo& info);
    void LevelObjectCommand(double executeTime, int id, const std::string& cmd, const platform::MessageInfo& info);

private:
    void OnCreate() override;
    void OnConnectedToMaster() override;
    void OnJoinedRoom() override;
    void OnJoinRoomFailed(const platform::RoomError& error) override;
    void OnRandomJoinFailed(const platform::RoomError& error) override;
    void OnCreateRoomFailed(const platform::RoomError& error) override;
    void OnPlayerEntered(const platform::RoomPlayer& player) override;
    void OnPlayerLeft(const platform::RoomPlayer& player) override;
    void OnMasterSwitched(const platform::RoomPlayer& newMaster) override;
    void OnRoomPropertiesChanged(const Table& changed) override;
    void OnUserLimitReached() override;
    void OnHostLimitReached() override;
    void OnDisconnected() override;

    static void RefreshCloudServer();
    static void ConnectOnline();
    static void ConnectOffline();
    static void CreateRoom(bool singleUser);
    /// Until then every online race is raced against bots; the connection that ends now reconnects silently to one.
    static void GoOfflineFor(float seconds);

    void StartWatching();
    void ReportClientActivity();
    void CheckForClientActivity();
    void CheckForMasterClientActivity();
    void ElectNewMasterClient();
    static void FakeOnLeaveEvent(int playerID);

    static inline Ref<NetworkManager> s_instance;

    bool joinedRoom = false;
    /// The network time of each player's last sign of life, by actor number.
    std::map<int, double> m_playerLastActivity;
    bool m_gotStartCountdown = false;
    bool m_gotStartTimeout = false;
    bool m_connectedToMaster = false;
    double m_lastTimeWeTriedToEllect = -1;
    bool CancelConnect = false;
};

} // namespace Trevalon
