/*
 * Fills and empties one seat of the lobby. SetData seats a racer and ClearData empties the seat
 * again, switching between the racer's panel and the waiting sign. Cards come by two ways,
 * SetCards from outside and the room property event, and both end in UpdateCards. The photonView
 * decides whether the seat listens to that event, and skillIcons and skillCards share their
 * indices throughout.
 */
#include "game/race/lobby/LobbyPlayerView.h"

#include <sstream>

#include "engine/motion/TweenAnimation.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Helpers.h"
#include "game/core/events/LobbyEvent.h"
#include "game/core/localization/L.h"
#include "game/economy/cards/SkillCards.h"
#include "game/shell/ui/UISprites.h"
#include "game/shell/ui/ViewManager.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomService.h"

namespace Trevalon {
namespace {

/// The empty seats pulse one after another.
constexpr float kPulseSecondsPerSeat = 0.2f;

} // namespace

REFLECT(LobbyPlayerView, Component)
    .Field("photonView", &LobbyPlayerView::photonView)
    .Field("playerInfo", &LobbyPlayerView::playerInfo)
    .Field("username", &LobbyPlayerView::username)
    .Field("level", &LobbyPlayerView::level)
    .Field("petIcon", &LobbyPlayerView::petIcon)
    .Field("playerPosition", &LobbyPlayerView::playerPosition)
    .Field("WaitingAnim", &LobbyPlayerView::WaitingAnim);

void LobbyPlayerView::OnCreate() {
    for (const auto& frame : GetObject()->Find("PlayerInfo/Skills")->Children()) {
        const Ref<SceneObject> icon = frame->Find("Icon");
        if (!icon || !icon->GetComponent<Image>()) continue;
        // Taken before the push, so the index counts only the frames that pass the check above. If
        // the second of three frames has no icon, the third one gets index 1.
        const int idx = static_cast<int>(skillIcons.size());
        icon->GetComponent<Button>()->onClick.Set(Bind([this, idx] { ShowCardInfo(idx); }));
        skillIcons.push_back(icon->GetComponent<Image>());
    }
    skillCards.resize(skillIcons.size());
}

void LobbyPlayerView::OnEnable() {
    On(LobbyEvent::ROOM_PROPERTIES_CHANGED, &LobbyPlayerView::LobbyEvent_RoomProprties);
}

void LobbyPlayerView::Destroy() {
    skillIcons.clear();
    skillCards.clear();
}

void LobbyPlayerView::SetData(Ref<platform::NetworkView> view, const std::string& name, int racerLevel,
                              const std::string& pet) {
    photonView = view;
    SetLoadingState(false);
    L::SetText(username, Helpers::ToUpper(name));
    L::SetText(level, std::to_string(racerLevel));
    playerInfo->GetObject()->SetActive(true);
    if (const Sprite* sprite = UISprites::Get("Character", "icon_pet_" + pet)) petIcon->sprite = sprite;
}

// With photonView null, later card changes are ignored. The seat pulses only while connected, so
// clearing it before the connection leaves it still.
void LobbyPlayerView::ClearData() {
    HideCards();
    photonView = nullptr;
    username->SetText("");
    playerInfo->GetObject()->SetActive(false);
    SetLoadingState(platform::RoomService::IsConnected());
}

void LobbyPlayerView::SetLoadingState(bool enabled) {
    if (!WaitingAnim) return;
    WaitingAnim->GetObject()->SetActive(enabled);
    const Ref<TweenAnimation> pulse = WaitingAnim->GetComponent<TweenAnimation>();
    // Uses viewIndex, which must be set by then: seat 0 starts at once and seat 3 after 0.6 s.
    if (enabled && pulse) pulse->GetTween().Delay(static_cast<float>(viewIndex) * kPulseSecondsPerSeat).Restart();
}

void LobbyPlayerView::LobbyEvent_RoomProprties(const LobbyEvent& e) {
    if (!photonView) return;
    // A change that carries no text under this racer's key leaves the cards as they are.
    const Value& cards = e.roomProperties[CardsKey(photonView->ViewId())];
    if (cards.IsText()) UpdateCards(cards.Text());
}

// Hides all the places first, so a shorter list leaves no old card behind. "a,,b" fills places 0
// and 2 and keeps 1 hidden; ids beyond the last icon are not read.
void LobbyPlayerView::UpdateCards(const std::string& cards) {
    HideCards();
    std::istringstream list(cards);
    std::string cardId;
    for (size_t i = 0; i < skillIcons.size() && std::getline(list, cardId, ','); ++i) SetCard(i, cardId);
}

void LobbyPlayerView::HideCards() {
    for (size_t i = 0; i < skillIcons.size(); ++i) HideCard(i);
}

void LobbyPlayerView::HideCard(size_t i) {
    skillIcons[i]->GetObject()->Parent()->SetActive(false);
    skillCards[i] = nullptr;
}

void LobbyPlayerView::SetCard(size_t i, const std::string& cardId) {
    skillCards[i] = SkillCards::Find(cardId);
    if (!skillCards[i]) return;
    skillIcons[i]->GetObject()->Parent()->SetActive(true);
    skillIcons[i]->sprite = UISprites::Get("Skills", "icon_" + skillCards[i]->SkillID);
}

void LobbyPlayerView::ShowCardInfo(int idx) const {
    // The bound also covers a click after Destroy, which empties the vector while the index stays
    // bound to the button.
    if (idx < std::ssize(skillCards) && skillCards[idx]) ViewManager::Show("CardInfo", skillCards[idx]);
}

} // namespace Trevalon
