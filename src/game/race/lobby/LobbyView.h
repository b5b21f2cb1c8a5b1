#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/core/LevelTheme.h"
#include "game/core/timing/TimerTask.h"
#include "game/race/network/RaceType.h"
#include "game/shell/ui/BaseView.h"

namespace engine {
class Image;
}
namespace platform {
class NetworkView;
}

namespace Trevalon {

class LobbyPlayerView;
struct NetworkEvent;
struct RaceEvent;

/// The screen that every online race passes through. It gets the player into a room and seats the racers as they come.
/// The master alone closes the room, fills it with bots, counts down and sends the start; the others wait for that.
/// Show it with a room's name for a friend race.
class LobbyView : public BaseView {
public:
    Ref<RectTransform> skillsRollPanel;
    /// Covers the seats until the room is joined.
    Ref<Image> m_fadePanel;
    /// The parent of the seats.
    Ref<SceneObject> userPanel;

    /// Closes the room and brings the bots. The first-race hints call this and the next in place of the lobby's timers.
    void LobbyEvent_TimeExpiredFromMaster();
    void StartRaceCountdown();

    void OnButton_Close() override;
    void OnButton_StartRace();

private:
    using RacerView = Ref<platform::NetworkView>;
    static constexpr int MAX_RECONNECT_RETRIES = 3;

    void OnViewInit() override;
    void OnViewDestroy() override;
    void SubscribeEvents() override;
    void InitGUI() override;
    void OnShow(const Value& data) override;
    void OnHide() override;
    void OnLateUpdate() override;
    void OnApplicationPause(bool paused) override;

    RaceType ChooseRaceType();
    void SetStatus(std::string_view term, std::string_view defaultText);
    void After(float seconds, const char* tag, Action action);

    void NetworkEvent_PhotonRoomJoined();
    void NetworkEvent_PlayerAdded(const NetworkEvent& e);
    void NetworkEvent_PlayerRemoved(const NetworkEvent& e);
    void ClearSeats();
    void Seat(RacerView view);
    void SetPlayerViewData(RacerView view, int i, const std::string& username, int level, const std::string& pet);
    void PlaceOnSpot(RacerView view, int i) const;
    Vec3 GetSpotPosition(int i) const;
    Vec3 GetSpotScale(int i) const;
    void UpdateAverages();

    void LobbyEvent_LocalPlayerJoined();
    void LobbyEvent_LobbyReadyForOtherPlayers();
    void LobbyEvent_LobbyClosedFromMaster();
    void ScheduleBots();
    void AddBot(int idx) const;
    void RunBotActions() const;
    void SendStartRace();
    LevelTheme ChooseWorld() const;
    void GotStartRace(const RaceEvent& e);

    void NetworkEvent_MasterClientRole();
    void NetworkEvent_MasterClientChanged();
    void RefreshStartButton();

    void NetworkEvent_PhotonError(const NetworkEvent& e);
    void NetworkEvent_OnSilentReconnect(const NetworkEvent& e);
    void NetworkEvent_OnPhotonDisconnected();
    void Disconnect();
    void Quit();
    void QuitFriendRace();

    std::vector<Ref<LobbyPlayerView>> m_playerViews;
    /// The racer in each seat, or none.
    std::map<int, RacerView> m_arrangedPlayers;
    /// This client has sent the start.
    bool m_raceStartedByMaster = false;
    bool m_lobbyCountdownStarted = false;
    bool m_friendMatchingEnded = false;
    /// Of the humans, for the bots to match.
    int m_averageLeague = -1;
    int m_averageLevel = -1;
    float m_averageKillDeathRatio = 1;
    /// Of the next bot.
    int botIdx = 0;
    bool m_gotStartRace = false;
    TimerTask::Ptr rollTimer;
    /// While connecting or leaving, a disconnection is no news to the player.
    bool shouldSkipDisconnectMessage = false;
    std::string onShowData;
    int RECONNECT_RETRIES = 0;
};

} // namespace Trevalon
