/*
 * Connects the home screen's buttons to other screens and to the races. Most screens open only
 * after a connection check. The online races first go through ClaimOnlineRace, which falls back to
 * a practice race when offline, and all three race buttons share one flag so that a view starts
 * only one race.
 */
#include "game/ads_analytics/Analytics.h"
#include "game/ads_analytics/AnalyticsGlobals.h"
#include "game/core/Cache.h"
#include "game/race/network/NetworkManager.h"
#include "game/screens/home/PromotionBadge.h"
#include "game/screens/home/ShopView.h"
#include "game/shell/ConnectionIntegrity.h"
#include "game/shell/DeviceInfo.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {
namespace {

// When the check fails, the tap opens no screen from here.
void ShowIfOnline(const std::string& screen, const Value& data = {}) {
    if (ConnectionIntegrity::IsOnlineWithDialog()) ViewManager::Show(screen, data);
}

} // namespace

void ShopView::BindButtons() {
    SetButtonAction("Button_Currency", [] { ShowIfOnline("ShopOverlay"); });
    SetButtonAction("InventoryOpenBtn", [] { ShowIfOnline("ShopOverlay", "Gear"); });
    SetButtonAction("Button_Chat", [] { ShowIfOnline("Chat"); });
    SetButtonAction("PromotionMinimized", [] {
        if (ConnectionIntegrity::IsOnlineWithDialog()) PromotionBadge::OpenOffer();
    });
    SetButtonAction("SwitchPetButton", [this] { ShowPetPage(); });
    SetButtonAction("SwitchCharacterButton", [this] { ShowCharacterPage(); });
}

// The connection is tested before the flag is raised. OnButton_OfflinePractice claims the same
// flag for itself, so raising it first would make the fallback return without starting anything.
bool ShopView::ClaimOnlineRace() {
    if (m_raceButtonPressed) return false;
    if (!ConnectionIntegrity::IsOnline()) {
        ConnectionIntegrity::RevertToOffline = true;
        OnButton_OfflinePractice();
        return false;
    }
    // Nothing lowers the flag again; the next showing has its own instance and starts with it
    // down.
    m_raceButtonPressed = true;
    return true;
}

void ShopView::OnButton_Race() {
    if (ClaimOnlineRace()) ViewManager::TransitionTo("Lobby", {}, DeviceInfo::IsLowProfile());
}

void ShopView::OnButton_FriendRace() {
    if (!ClaimOnlineRace()) return;
    Analytics::SendActionEvent(AnalyticsGlobals::CreateFriendGame);
    ViewManager::TransitionTo("Lobby", NetworkManager::GenerateRoomName());
    Cache::Clear("friend_lobby_opened_from");
}

void ShopView::OnButton_OfflinePractice() {
    // exchange raises the flag and returns its former value: the first press gets false and goes
    // on, a second gets true and stops here.
    if (std::exchange(m_raceButtonPressed, true)) return;
    Analytics::SendActionEvent(AnalyticsGlobals::OfflinePractice);
    // The old connection is dropped and the race type set before Connect, so that the new
    // connection is made for a practice race.
    NetworkManager::Get()->Disconnect();
    NetworkManager::SetRaceOptions(RaceType::OFFLINE_PRACTICE);
    NetworkManager::Get()->Connect();
}

void ShopView::OnButton_Leaderboards() {
    if (ConnectionIntegrity::IsOnlineWithDialog()) ViewManager::TransitionTo("Leaderboards");
}

void ShopView::OnButton_Settings() { ViewManager::Show("UserSettings"); }

void ShopView::OnButton_News() { ShowIfOnline("News"); }

void ShopView::OnButton_Friends() { ShowIfOnline("Friends"); }

// Has no connection check, so the cards can be opened offline, as can the settings.
void ShopView::OnButton_Cards() { ViewManager::TransitionTo("Cards", {}, DeviceInfo::IsLowProfile()); }

void ShopView::OnButton_Quests() { ShowIfOnline("DailyQuests"); }

} // namespace Trevalon
