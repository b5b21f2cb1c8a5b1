/*
 * Lays out one view per owned skill card and turns taps into equipping or unequipping on the local
 * racer's weapon, with at most three cards chosen. Showing the panel adds views for new cards,
 * then clears the marks, refreshes the counts and recycles the views of used-up cards. The limit
 * is checked against `cardsEquiped` and not by counting marks, so the counter and the marks have
 * to change together. The buy button and the tutorial event add views without clearing the choice.
 */
#include "game/economy/cards/UI_SkillRoll.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ads_analytics/Analytics.h"
#include "game/ads_analytics/AnalyticsGlobals.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterWeapon.h"
#include "game/core/Helpers.h"
#include "game/core/events/LobbyEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/core/timing/Timer.h"
#include "game/economy/cards/SmallCardView.h"
#include "game/economy/cards/UserCards.h"
#include "game/economy/ledger/Store.h"
#include "game/economy/ledger/VirtualItem.h"
#include "game/level/RaceWorld.h"
#include "game/screens/ShopEvent.h"
#include "game/screens/ShopText.h"
#include "game/shell/ui/FocusControl.h"
#include "game/shell/ui/UISprites.h"

namespace Trevalon {
namespace {

constexpr int kMaxSelected = 3;
constexpr float kHintSeconds = 1;
constexpr float kHintFadeSeconds = 0.5f;
constexpr auto kPunchId = "punch_cards";
constexpr float kPunchDelay = 0.1f;

// Null when there is no local racer or the racer has no weapon; the callers then do nothing.
Ref<CharacterWeapon> LocalWeapon() {
    const Ref<Character> racer = RaceWorld::LocalCharacter();
    return racer ? racer->Weapon : nullptr;
}

} // namespace

REFLECT(UI_SkillRoll, View)
    .Method("RollSkill", &UI_SkillRoll::RollSkill)
    .Method("ShowSkill", &UI_SkillRoll::ShowSkill)
    .Method("HideSkill", &UI_SkillRoll::HideSkill)
    .Method("OnButton_BuyCards", &UI_SkillRoll::OnButton_BuyCards);

void UI_SkillRoll::OnViewAwake() {
    nocardsCanvasGroup = FindChild<CanvasGroup>("NoCards");
    grid = FindChild("SkillRollBackground/Viewport/Grid");
    firstCardSpot = FindChild("SkillRollBackground/FirstCardSpot");
    ShowOffer();
}

void UI_SkillRoll::ShowOffer() {
    const auto pack = Store::GetItemByID<PurchasableItem>(lobbyOffer_PackID);
    SetChildActive("Button_BuyCards", pack != nullptr);
    if (!pack) return;
    FindChild<Image>("Button_BuyCards/CurrencyIcon")->sprite =
        UISprites::Get("Icons", "icon_currency_" + pack->CurrencyID);
    L::SetText(FindChild<Label>("Button_BuyCards/Price"), std::to_string(pack->Price));
}

void UI_SkillRoll::OnViewShow() {
    nocardsCanvasGroup->alpha = 0;
    // Without this, showing the panel a second time would add a second set of handlers, and one
    // purchase would be handled twice.
    UnsubscribeAll();
    On(ShopEvent::ITEM_PURCHASE_SUCCESS, &UI_SkillRoll::OnPurchase);
    On<LobbyEvent>(LobbyEvent::TUTORIAL_GIVE_CARDS, &UI_SkillRoll::TutorialUpdateCards);
    On<LobbyEvent>(LobbyEvent::FOCUS_FIRST_CARD, [this] {
        if (!cardViews.empty()) FocusControl::SetFocus(firstCardSpot);
    });
    // New views come first, so that the reset after it covers them as well.
    UpdateCardSlots();
    RestCardSelection();
    SetLabel("Text_SkillInfo", "");
}

void UI_SkillRoll::UpdateCardSlots() {
    for (const SkillCard::Ptr& card : UserCards::CardsAvailable) {
        const bool isShown =
            std::ranges::any_of(cardViews, [&](auto view) { return view->Card()->CardID == card->CardID; });
        // CardsAvailable dates from its last rebuild, while GetCount is current, so a card used up
        // in between gets no view. Several copies of a card share one view, whose badge shows the
        // count.
        if (!isShown && UserCards::GetCount(card->CardID) > 0) AddCard(card);
    }
}

void UI_SkillRoll::AddCard(const SkillCard::Ptr& card) {
    const auto view = AssetPool::GetInto(R::SkillCard, grid)->GetComponent<SmallCardView>();
    view->PopulateInfo(card->CardID, true, true);
    view->ShowFront();
    view->overwriteClickAction = Bind([this, view] { ToggleCard(view); });
    cardViews.push_back(view);
}

void UI_SkillRoll::ToggleCard(Ref<SmallCardView> view) {
    // The type label stays on equipped cards and on the card tapped last. Hiding must come before
    // SetSkillInfo shows the label: when an unequipped card is tapped twice running, the other
    // order would leave it without one.
    if (lastCardSelected && !lastCardSelected->IsEquiped()) lastCardSelected->HideSkillType();
    lastCardSelected = view;
    const SkillCard::Ptr card = view->Card();
    SetSkillInfo(*view, *card);

    // With three cards chosen, tapping a fourth shows its info but does not equip it; one of the
    // three has to be tapped off first.
    if (view->IsEquiped()) {
        UnsetSkill(card);
        view->SetIsEquiped(false);
        --cardsEquiped;
    } else if (cardsEquiped < kMaxSelected) {
        SetSkill(card);
        view->SetIsEquiped(true);
        ++cardsEquiped;
    }
}

void UI_SkillRoll::RestCardSelection() {
    // The predicate does the reset as well as the test, and std::erase_if applies it once to each
    // view. The mark is cleared before a view can go back to the pool, since its next user would
    // otherwise get a card marked as chosen.
    std::erase_if(cardViews, [](Ref<SmallCardView> view) {
        view->SetIsEquiped(false);
        view->UpdateSkillCardInfo();
        view->HideSkillType();
        const std::optional<int> count = UserCards::CardsInventory.Find(view->Card()->CardID);
        const bool isUsedUp = count && *count <= 0;
        // The view leaves `cardViews` as it is recycled; if it stayed, the panel would go on
        // changing an object that the pool may hand to someone else.
        if (isUsedUp) AssetPool::Recycle(view->GetObject());
        return isUsedUp;
    });
    cardsEquiped = 0;
}

void UI_SkillRoll::SetSkillInfo(SmallCardView& view, const SkillCard& card) {
    const std::string text = ShopText::Bulleted(L::T(card.SkillID + "_info"), static_cast<int>(card.Rarety));
    // The info is put on one line: "a\nb" becomes "a   b".
    SetLabel("Text_SkillInfo", Helpers::Replace(text, "\n", "   "));
    view.ShowSkillType(card.CardType);
}

void UI_SkillRoll::SetSkill(const SkillCard::Ptr& card) {
    const Ref<CharacterWeapon> weapon = LocalWeapon();
    if (!weapon) return;
    weapon->EquipSkillCard(card);
    UIEvent::Emit(UIEvent::LOBBY_CARD_DRAW);
}

void UI_SkillRoll::UnsetSkill(const SkillCard::Ptr& card) {
    if (const Ref<CharacterWeapon> weapon = LocalWeapon()) weapon->UnequipSkillCard(card);
}

void UI_SkillRoll::RollSkill(int idx) {
    const Ref<CharacterWeapon> weapon = LocalWeapon();
    if (!weapon) return;
    if (weapon->RollSkill(idx)) {
        UIEvent::Emit(UIEvent::LOBBY_CARD_DRAW);
    } else {
        ShowNoCards();
    }
}

void UI_SkillRoll::ShowSkill(int idx, const SkillCard::Ptr& card) {
    // The index must be that of an existing view, as at() throws std::out_of_range otherwise.
    // HideSkill ignores such an index.
    cardViews.at(idx)->PopulateInfo(card->CardID, false, false);
    cardViews.at(idx)->ShowFront();
}

void UI_SkillRoll::HideSkill(int idx) {
    if (idx >= 0 && idx < std::ssize(cardViews)) cardViews[idx]->ShowBack();
}

void UI_SkillRoll::ShowNoCards() {
    // Each call puts the hint back to full alpha. The fade is built on the first call and kept, so
    // that later calls can restart it: the hint stands for 1 s and fades over 0.5 s.
    nocardsCanvasGroup->alpha = 1;
    if (nocardsTween) {
        nocardsTween.Restart();
    } else {
        nocardsTween = Tween::Fade(nocardsCanvasGroup, 0, kHintFadeSeconds).Delay(kHintSeconds).Keep();
    }
    UIEvent::Emit(UIEvent::LOBBY_NO_CARDS);
}

void UI_SkillRoll::TutorialUpdateCards() {
    UpdateCardSlots();
    Timer::Wait(kPunchDelay, Bind(&UI_SkillRoll::PunchScaleCards))->Start();
}

void UI_SkillRoll::PunchScaleCards() {
    Tween::WithId(kPunchId).Kill();
    const Tween inTurn = Tween::Sequence().Id(kPunchId);
    // Each card's own tweens are ended and its scale is set to 1, so that a punch starts from the
    // normal size even if it interrupts an earlier one. Append makes the cards jump one after the
    // other.
    for (const Ref<SmallCardView> view : cardViews) {
        Tween::Of(view->rect).CompleteAndKill();
        view->rect->SetLocalScale(Vec3(1));
        inTurn.Append(Tween::PunchScale(view->rect, Vec3(0.5f), 0.3f, 5, 0.2f));
    }
}

void UI_SkillRoll::OnButton_BuyCards() {
    Analytics::SendActionEvent(AnalyticsGlobals::BuyCardsFromLobby);
    Store::Buy(lobbyOffer_PackID, 1);
    // Views are added for what CardsAvailable holds at the moment when Buy returns.
    TutorialUpdateCards();
}

void UI_SkillRoll::OnPurchase(const ShopEvent& e) {
    // The event is also raised for other store items, which must not set off the effects of this
    // offer.
    if (e.item->ItemID != lobbyOffer_PackID) return;
    ShopEvent::Emit(ShopEvent::PURCHASE_CARDPACK);
    UIEvent::Emit(UIEvent::SPARKLE_TAP, FindChild("Button_BuyCards"));
    LobbyEvent::Emit(LobbyEvent::CARD_OFFER_BUY);
}

} // namespace Trevalon
