/*
 * Opens, slides and refreshes the drawer of friends to invite. Lobby events drive it: Activate
 * shows it and starts the refresh timer, while Deactive stops the timer and leaves the drawer as
 * it is.
 */
#include "game/race/lobby/UI_InviteFriends.h"

#include "engine/reflect/Reflect.h"
#include "game/core/events/LobbyEvent.h"
#include "game/core/timing/Timer.h"
#include "game/race/network/NetworkEvent.h"
#include "game/race/network/NetworkManager.h"
#include "game/shell/Globals.h"
#include "game/social/friends/FriendInviteTableView.h"

namespace Trevalon {

REFLECT(UI_InviteFriends, View)
    .Method("OnButton_Hide", &UI_InviteFriends::OnButton_Hide)
    .Method("OnButton_Refresh", &UI_InviteFriends::OnButton_Refresh);

void UI_InviteFriends::OnViewShow() {
    GetObject()->SetActive(false);
    SetChildActive("Button_Refresh", !Globals::ENABLE_LOBBY_AUTO_REFRESH);
    // With false, the call below plays "show" and turns the flag to true, so the player's first
    // press plays "hide".
    isHidden = false;
    OnButton_Hide();
    SetTerm("Text_InviteFriends", "lobby_friends_header");

    // Here the drawer goes away too, whereas a closed lobby only ends the refreshing.
    On<LobbyEvent>(LobbyEvent::LOBBY_READY_FOR_OTHER_PLAYERS, [this] {
        GetObject()->SetActive(false);
        Deactive();
    });
    On<LobbyEvent>(LobbyEvent::LOCAL_PLAYER_JOINED, &UI_InviteFriends::Activate);
    On<LobbyEvent>(LobbyEvent::LOBBY_CLOSED_FROM_MASTERCLIENT, &UI_InviteFriends::Deactive);
    On<NetworkEvent>(NetworkEvent::PHOTON_MASTERCLIENT_ROLE, &UI_InviteFriends::Activate);
    OnButton_Refresh();
}

void UI_InviteFriends::Activate() {
    if (NetworkManager::raceType != RaceType::FRIEND_RACE) return;
    GetObject()->SetActive(true);
    if (!Globals::ENABLE_LOBBY_AUTO_REFRESH) return;
    autoRefresh = Timer::Create(Globals::LOBBY_FRIEND_LIST_AUTO_REFRESH)->Tag("friends_refresh")->Unique();
    autoRefresh->OnStep(Bind(&UI_InviteFriends::OnButton_Refresh))->Start();
}

void UI_InviteFriends::Deactive() {
    // No timer exists before the first Activate, or when automatic refreshing is off.
    if (autoRefresh) autoRefresh->Stop();
}

void UI_InviteFriends::OnButton_Hide() {
    const TweenGroup slides = Tween::Of(GetObject());
    // Both slides are paused first, or a running one would pull against the one restarted.
    slides.Pause();
    slides.WithId(isHidden ? "hide" : "show").Restart();
    isHidden = !isHidden;
}

void UI_InviteFriends::OnButton_Refresh() {
    TableView::NeedsUpdate<FriendInviteTableView>();
}

} // namespace Trevalon
