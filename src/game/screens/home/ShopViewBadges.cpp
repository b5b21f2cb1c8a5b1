/*
 * Keeps the chat, support and news badges of the home screen in step with their systems, and
 * brings in the chat button. Each badge is set once from the stored unread state when the view
 * subscribes, and from then on by events. The chat button stays invisible until the contacts have
 * loaded.
 */
#include "game/screens/home/ShopView.h"

#include "engine/app/Preferences.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/events/UIEvent.h"
#include "game/shell/ui/ViewManager.h"
#include "game/social/chat/ChatEvent.h"
#include "game/social/chat/ChatSystem.h"
#include "game/social/news/NewsEvent.h"
#include "game/social/news/NewsSystem.h"

namespace Trevalon {
namespace {

constexpr auto kNewsBadge = "Button_News/Notification";
/// The chat button drops from this far above its parent's origin to as far below.
constexpr float kChatButtonDrop = 100;
constexpr float kChatButtonDropSeconds = 1;

/// The support desk is reached through the settings.
const char* BadgeFor(const std::string& userId) {
    return userId == ChatContact::kSupport ? "Button_Settings/Notification" : "Button_Chat/NewEvent";
}

} // namespace

void ShopView::SubscribeChatBadges() {
    On<ChatEvent>(ChatEvent::UNREAD_MESSAGE_NOTIFICATION, [this](const ChatEvent& e) {
        // Support is left out, so the remembered chat partner is always somebody reached through
        // the chat button.
        if (e.model->from != ChatContact::kSupport) Preferences::SetString(ChatSystem::kLastPartner, e.model->from);
        SetChildActive(BadgeFor(e.model->from), true);
    });
    On<ChatEvent>(ChatEvent::CLEAR_MESSAGE_NOTIFICATIONS, [this](const ChatEvent& e) { SetChildActive(BadgeFor(e.userID), false); });
    // Messages that came before this view subscribed raise no event here, so the badge of the
    // first unread one is lit by hand.
    if (ChatSystem::HasUnreadMessages()) SetChildActive(BadgeFor(ChatSystem::GetFirstUnreadNotification()->from), true);
}

void ShopView::SubscribeNewsBadge() {
    // While the news screen is open the player is already reading, so the badge stays off.
    On<NewsEvent>(NewsEvent::UNREAD_MESSAGE_NOTIFICATION, [this] {
        if (!ViewManager::IsViewVisible("News")) SetChildActive(kNewsBadge, true);
    });
    NewsEvent::Emit(NewsEvent::UNREAD_MESSAGE_NOTIFICATION);
    On<UIEvent>(UIEvent::VIEW_SHOWING, [this](const UIEvent& e) {
        if (e.viewName == "News") SetChildActive(kNewsBadge, false);
    });
    SetChildActive(kNewsBadge, NewsSystem::HasUnreadMessages());
}

void ShopView::SetupChatButton() {
    const Ref<CanvasGroup> button = FindChild<CanvasGroup>("Button_Chat");
    button->alpha = ChatSystem::ContactsHasBeenLoaded ? 1 : 0;
    if (ChatSystem::ContactsHasBeenLoaded) return;

    // Happens once. The button keeps its x and z and moves in y from 100 to -100, that is 200
    // units in one second. It turns visible only as the move starts, so its jump to the starting
    // point is not seen. If the contacts were there already, it appears at its place without
    // moving.
    Once<ChatEvent>(ChatEvent::CONTACTS_LOADING_COMPLETED, [button] {
        const Vec3 place = button->GetTransform()->LocalPosition();
        button->GetTransform()->SetLocalPosition({place.x, kChatButtonDrop, place.z});
        Tween::LocalMove(button->GetTransform(), {place.x, -kChatButtonDrop, place.z}, kChatButtonDropSeconds)
            .OnStart([button] { button->alpha = 1; });
    });
}

} // namespace Trevalon
