/*
 * Fills one row of the chat. SetMessage puts in the text and fits the row's height to it a moment
 * later; SetAvatar chooses portrait, frame and background by the sender. Portraits need a current
 * user, whose id is compared first.
 */
#include "game/social/chat/ChatMessageView.h"

#include "engine/reflect/Reflect.h"
#include "game/backend/User.h"
#include "game/core/timing/Timer.h"
#include "game/shell/ui/UISprites.h"
#include "game/social/chat/ChatSystem.h"

namespace Trevalon {
namespace {

constexpr float kLayoutDelay = 0.033f;
/// The author's line and the margins.
constexpr float kHeightBesideText = 50;

struct PortraitPlace {
    Vec2 position;
    Vec2 size;
};
constexpr PortraitPlace kHeroPlace{{97, -109}, {196, 196}};
constexpr PortraitPlace kSupportPlace{{100, -89}, {157, 159}};

} // namespace

REFLECT(ChatMessageView, Component)
    .Field("author", &ChatMessageView::author)
    .Field("message", &ChatMessageView::message)
    .Field("avatar", &ChatMessageView::avatar);

void ChatMessageView::SetMessage(const std::string& text) {
    message->SetText(text);
    Timer::Wait(kLayoutDelay, Bind(&ChatMessageView::FitToText))->Start();
}

void ChatMessageView::FitToText() {
    // Looked up on the first fit and kept for later ones.
    if (!layout) layout = GetComponent<LayoutElement>();
    // A text 40 high makes a row of 90.
    layout->preferredHeight = message->PreferredHeight() + kHeightBesideText;
}

void ChatMessageView::SetAvatar(const ChatMessageModel& model) {
    // The support desk's picture has a smaller frame of its own; everybody else shares the hero's.
    const PortraitPlace& place = model.from == ChatContact::kSupport ? kSupportPlace : kHeroPlace;
    avatar->sprite = PortraitOf(model.from);
    avatar->GetRectTransform()->SetAnchoredPosition(place.position);
    avatar->GetRectTransform()->SetSize(place.size);
    // This image sits on the row's own object, apart from `avatar`; blue marks the player's own
    // messages.
    GetComponent<Image>()->sprite = UISprites::Get("Icons", model.IsOwn() ? "ui_chars_bg_blue" : "ui_chars_bg_purple");
}

const Sprite* ChatMessageView::PortraitOf(const std::string& userId) {
    if (userId == User::Current->id) return UISprites::Get("Character", "icon_character_" + User::Current->inventory);
    if (userId == ChatContact::kSupport) return UISprites::Get("Icons", "icon_league_title8");
    // Anybody else's portrait comes from the chat system, by user id.
    return ChatSystem::GetContactAvatar(userId);
}

} // namespace Trevalon
