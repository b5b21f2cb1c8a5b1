/*
 * Builds the settings screen and routes its buttons to other screens, web pages and audio groups.
 * Rows() describes the setting rows as data, and BuildRows turns each into a UserSettingsButton
 * that the view owns until it is hidden. InitGUI builds the translated parts and runs again on a
 * language change; UpdateGUI refreshes the username and the achievement mark on each show. Many
 * ways out first ask ConnectionIntegrity whether the player is online.
 */
#include "game/shell/views/UserSettingsView.h"

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Template.h"
#include "game/ads_analytics/Analytics.h"
#include "game/audio_fx/Audio.h"
#include "game/audio_fx/SoundEvent.h"
#include "game/backend/User.h"
#include "game/core/events/ClientEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/shell/ConnectionIntegrity.h"
#include "game/shell/Globals.h"
#include "game/shell/VersionManager.h"
#include "game/shell/WebPage.h"
#include "game/shell/ui/UISprites.h"
#include "game/shell/ui/ViewManager.h"
#include "game/shell/views/RatePopupView.h"
#include "game/social/NotificationPopup.h"
#include "game/social/chat/ChatEvent.h"
#include "game/social/chat/ChatSystem.h"

namespace Trevalon {

namespace {

constexpr auto kScreen = "UserSettings";
constexpr int kTapsForDeveloperMode = 4;

void ShowWhenOnline(const std::string& screen, const Value& data = {}) {
    if (ConnectionIntegrity::IsOnlineWithDialog()) ViewManager::Show(screen, data);
}

void ResumeMusic() {
    // The group is unmuted before the refresh event, so listeners find it audible.
    Audio::UnMuteGroup("Music");
    SoundEvent::Emit(SoundEvent::REFRESH_MUSIC_PLAYBACK);
}

void RateGame() {
    // Being offline or having no page to open ends this early, so neither the analytics event nor
    // the rated mark is recorded for a page that was not opened.
    if (!ConnectionIntegrity::IsOnlineWithDialog() || Globals::RATE_GAME_URL.empty()) return;
    Analytics::SendActionEvent(AnalyticsGlobals::RatedSettings);
    WebPage::Open(Globals::RATE_GAME_URL);
    RatePopupView::MarkAccountRated();
}

void ReplayTutorial() {
    Analytics::SendActionEvent(AnalyticsGlobals::TutorialPlay);
    // The transition is handed to Hide as its callback rather than started beside it, so the
    // settings are dealt with first.
    ViewManager::Hide(kScreen, [] { ViewManager::TransitionTo("Tutorial", {}, true); });
}

void OpenWebsite() {
    if (!ConnectionIntegrity::IsOnlineWithDialog()) return;
    Analytics::SendActionEvent(AnalyticsGlobals::Website);
    WebPage::Open(Globals::GAME_WEBSITE);
}

void StartAutoplay() {
    Globals::AUTOPLAY = true;
    ViewManager::Hide(kScreen);
}

void OpenDevRace() {
    ViewManager::Hide(kScreen, [] { ViewManager::Show("DevRace"); });
}

std::vector<UserSettingsButton::Definition> Rows() {
    // A plain row has one label for both states and no disable action, since Toggle keeps it
    // enabled.
    const auto plain = [](const char* name, const std::string& label, Action action) {
        return UserSettingsButton::Definition{name, false, label, label, std::move(action)};
    };
    // Each entry gives name, toggle flag, on label, off label, enable action and disable action.
    // The name forms the preference key and the icon name, so renaming a toggle loses the stored
    // choice.
    std::vector<UserSettingsButton::Definition> rows{
        {"FX", true, L::T("settings_fx_on"), L::T("settings_fx_off"), [] { Audio::UnMuteGroup("SFX"); },
         [] { Audio::MuteGroup("SFX"); }},
        {"Music", true, L::T("settings_music_on"), L::T("settings_music_off"), ResumeMusic,
         [] { Audio::MuteGroup("Music"); }},
        plain("Rate", L::T("settings_rateus"), RateGame),
        plain("Tutorial", L::T("settings_tutorial"), ReplayTutorial),
        plain("Website", L::T("settings_website"), OpenWebsite),
        {"Notifications", true, L::T("settings_notifications"), L::T("settings_notifications"),
         [] { ClientEvent::Emit(ClientEvent::ASK_FOR_PUSH_PERMISSIONS); },
         [] { Analytics::SendActionEvent(AnalyticsGlobals::DisableNotifactions); }},
    };
    // These rows borrow existing names to get an existing icon. Sharing a name does no harm to
    // stored state, because plain rows neither load nor save a preference.
    if (Globals::ISDEVELOPER) {
        rows.push_back(plain("Website", "Autoplay", StartAutoplay));
        rows.push_back(plain("Tutorial", "Dev Race", OpenDevRace));
    }
    return rows;
}

} // namespace

REFLECT(UserSettingsView, ModalView)
    .Field("buttonsGridLayout", &UserSettingsView::buttonsGridLayout)
    .Method("OnButton_Achievements", &UserSettingsView::OnButton_Achievements)
    .Method("OnButton_UserProfile", &UserSettingsView::OnButton_UserProfile)
    .Method("OnButton_Feedback", &UserSettingsView::OnButton_Feedback)
    .Method("OnButton_ChangeUserName", &UserSettingsView::OnButton_ChangeUserName)
    .Method("OnButton_Facebook", &UserSettingsView::OnButton_Facebook)
    .Method("OnButton_Policy", &UserSettingsView::OnButton_Policy)
    .Method("OnButton_HiddenHeader", &UserSettingsView::OnButton_HiddenHeader);

void UserSettingsView::SubscribeEvents() {
    On<UIEvent>(UIEvent::USERNAME_UPDATED, &UserSettingsView::OnUsernameUpdate);
    // Row labels are translated when the rows are built, so a new language needs a full rebuild.
    On<ClientEvent>(ClientEvent::LANGUAGE_CHANGE, &UserSettingsView::InitGUI);
    SubscribeSupportBadge();
}

void UserSettingsView::SubscribeSupportBadge() {
    // Captured by value in both handlers, because this local lambda is gone when the events
    // arrive. Messages from other contacts leave the badge alone.
    const auto mark = [this](const std::string& userId, bool isUnread) {
        if (userId == ChatContact::kSupport) SetChildActive("Button_Feedback/Notification", isUnread);
    };
    On<ChatEvent>(ChatEvent::UNREAD_MESSAGE_NOTIFICATION, [mark](const ChatEvent& e) { mark(e.model->from, true); });
    On<ChatEvent>(ChatEvent::CLEAR_MESSAGE_NOTIFICATIONS, [mark](const ChatEvent& e) { mark(e.userID, false); });
    // Covers a message that came in before the subscription, for which no event will follow.
    if (ChatSystem::HasUnreadMessages()) mark(ChatSystem::GetFirstUnreadNotification()->from, true);
}

void UserSettingsView::InitGUI() {
    SetLabel("Text_Version", L::T("version") + " " + VersionManager::GetLocalManifest().version());
    SetChildActive("Button_Facebook", !User::Current->fbIsLinked);
    SetChildActive("PromoButton", Globals::ENABLE_PROMO_CODES);
    SetButtonAction("Button_Report", [] { ShowWhenOnline("ReportPanel"); });
    SetButtonAction("PromoButton", [] { ShowWhenOnline("PromoCodeDialog"); });

    const std::string rowPath = Globals::PATH_PREFABS_UI_SETTINGS + "/SettingsButton";
    if (!Assets::Exists(rowPath)) return Log::Error("Could not find Settings Button prefab");
    BuildRows(Template::Load(rowPath));
    SetupLanguageButton();
}

void UserSettingsView::BuildRows(const Template& settingsButtonPrefab) {
    // Old rows go first; their destructors deactivate and destroy the scene objects, so the grid
    // does not hold both sets.
    buttons.clear();
    // Each row is constructed in place in a std::list, which never relocates its elements, so the
    // click handler bound in the constructor keeps pointing at a living row.
    for (auto& row : Rows())
        buttons.emplace_back(std::move(row),
                             settingsButtonPrefab.Instantiate({.parent = buttonsGridLayout->GetObject()}));
}

void UserSettingsView::SetupLanguageButton() {
    SetButtonAction("LanguageButton", [] { ViewManager::Show("LanguageSwitch"); });
    // The sprite name is the current language's name followed by "-flag", so each selectable
    // language needs such a sprite.
    FindChild<Image>("LanguageButton/Mask/Flag")->sprite =
        UISprites::Get("Icons", NameOf(L::CurrentLanguage) + "-flag");
}

void UserSettingsView::UpdateGUI() {
    SetLabel("Text_Username", User::Current->username);
    SetNewEventButton(NotificationPopup::HasNewEvent(NotificationPopupType::ACHIEVEMENT, false), "Button_Achievements");
}

void UserSettingsView::OnUsernameUpdate() {
    Log::Info("Username Updated");
    // The new name is put on this screen before the dialog that changed it is hidden.
    UpdateGUI();
    ViewManager::Hide("ChangeUsername");
}

void UserSettingsView::SetNewEventButton(bool isNew, const std::string& id) { SetChildActive(id + "/NewEvent", isNew); }

void UserSettingsView::OnButton_Achievements() {
    if (!ConnectionIntegrity::IsOnlineWithDialog()) return;
    // The mark is removed by hand, since UpdateGUI would otherwise refresh it only on a later show
    // or name change.
    SetNewEventButton(false, "Button_Achievements");
    NotificationPopup::Reset(NotificationPopupType::ACHIEVEMENT);
    ViewManager::Show("Achievements");
}

void UserSettingsView::OnButton_UserProfile() { ViewManager::Show("UserStats"); }

void UserSettingsView::OnButton_Feedback() { ShowWhenOnline("Chat", ChatContact::kSupport); }

void UserSettingsView::OnButton_ChangeUserName() { ShowWhenOnline("ChangeUsername"); }

void UserSettingsView::OnButton_Facebook() { ShowWhenOnline("FacebookConnect"); }

void UserSettingsView::OnButton_Policy() { WebPage::Open(Globals::GAME_WEBSITE_POLICY); }

void UserSettingsView::OnButton_HiddenHeader() {
    // The tap is counted before the test: taps one to three return, and the fourth goes on. Once
    // developer mode is on, further taps do nothing visible.
    if (++hiddenHeaderButtonClickCount < kTapsForDeveloperMode || Globals::ISDEVELOPER) return;
    // Rows() reads this flag while building, so the developer rows appear at the next build, not
    // at once.
    Globals::ISDEVELOPER = true;
    ViewManager::ShowNotificationDialog("Hey, Developer!");
}

} // namespace Trevalon
