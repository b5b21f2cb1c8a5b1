/*
 * Shows one contact as a row that reports a click and colours itself by state. It talks to the
 * chat screen through events: a click emits SET_PARTNER, and the PARTNER_CHANGE that follows an
 * accepted choice sets the colour. Rows are pooled, so `SetContact` and then `Enable` must run at
 * each use.
 */
#include "game/social/chat/ChatUserItem.h"

#include "engine/motion/Tween.h"
#include "engine/reflect/Reflect.h"
#include "game/shell/ui/UISprites.h"
#include "game/social/chat/ChatEvent.h"
#include "game/social/chat/ChatMessageView.h"

namespace Trevalon {
namespace {

using enum ChatUserItemState;

/// By state.
constexpr const char* kBackgrounds[] = {"ui_chars_bg_purple", "ui_leagues_icon_place", "ui_shop_button_buy_green"};

constexpr Vec3 kPunch{1.2f, 1.2f, 1};
constexpr float kPunchSeconds = 0.5f;
constexpr int kPunchVibrato = 1;
constexpr float kPunchElasticity = 0.1f;

} // namespace

REFLECT(ChatUserItem, Component);

void ChatUserItem::OnCreate() {
    background = GetObject()->FindDescendant("Background")->GetComponent<Image>();
    button = background->GetComponent<Button>();
    username = GetObject()->FindDescendant("Username")->GetComponent<Label>();
    m_portrait = GetObject()->FindDescendant("Portrait")->GetComponent<Image>();
    SetState(IDLE);
}

void ChatUserItem::OnDisable() {
    UnsubscribeAll();
    button->onClick.Clear();
}

void ChatUserItem::SetContact(const ChatContact::Ptr& contact) {
    userID = contact->userId;
    GetObject()->SetName(contact->username);
    username->SetText(contact->username);
    m_portrait->sprite = ChatMessageView::PortraitOf(userID);
    button->onClick.Set([contact] { ChatEvent::Emit(ChatEvent::SET_PARTNER, {}, {.contact = contact}); });
}

void ChatUserItem::Enable() {
    GetObject()->SetActive(true);
    // `Enable` is also called on rows already in use; without this they would handle each
    // PARTNER_CHANGE twice.
    UnsubscribeAll();
    On<ChatEvent>(ChatEvent::PARTNER_CHANGE, [this](const ChatEvent& e) {
        if (e.userID == userID) {
            SetState(ACTIVE);
        } else if (state == ACTIVE) {
            SetState(IDLE);
        }
    });
    SetState(IDLE);
}

void ChatUserItem::SetState(ChatUserItemState newState) {
    state = newState;
    background->sprite = UISprites::Get("Chat", kBackgrounds[static_cast<int>(state)]);
}

void ChatUserItem::Nudge() {
    // The open conversation's row stays ACTIVE and only bounces.
    if (state == IDLE) SetState(NEW_MESSAGE);
    Tween::Of(GetTransform()).CompleteAndKill();
    // A nudge can arrive during the previous punch. Ending that one and resetting the scale keeps
    // quick messages from adding up to a wrong size.
    GetTransform()->SetLocalScale(Vec3(1));
    Tween::PunchScale(GetTransform(), kPunch, kPunchSeconds, kPunchVibrato, kPunchElasticity);
}

} // namespace Trevalon
