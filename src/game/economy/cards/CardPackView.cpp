/*
 * Deals a pack's cards one after another from off screen into a row. OnShow fills the grid with
 * invisible cards, waits for the layout, and AnimateDeck then chains one fade and one throw per
 * card into m_deal. The Done button appears, and works, only after the whole sequence has ended.
 * ClearDeck runs on both show and hide, so no timer, tween or card of one deal reaches the next.
 */
#include "game/economy/cards/CardPackView.h"

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/events/UIEvent.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/core/timing/Timer.h"
#include "game/economy/cards/SmallCardView.h"
#include "game/screens/ShopEvent.h"

namespace Trevalon {
namespace {

/// Long enough for the grid to have placed the cards.
constexpr float kLayoutSeconds = 0.1f;
constexpr float kOffScreenX = -4000;
constexpr float kZigzag = 100;
constexpr size_t kZigzagFromCards = 4;
constexpr float kAppearSeconds = 0.01f;
constexpr float kThrowDelay = 0.05f;
/// Width over height. The grid's cells are wider, since they overlap.
constexpr float kCardShape = 104.f / 136;

} // namespace

REFLECT(CardPackView, ModalView)
    .Field("grid", &CardPackView::grid)
    .Method("OnButton_Done", &CardPackView::OnButton_Done);

void CardPackView::OnShow(const Value& data) {
    animationOver = false;
    ClearDeck();
    SetChildActive("Button_Done", false);
    if (data.IsNil()) {
        Log::Error("Invalid card pack data..");
        // Closing is left to a timer rather than done in the middle of OnShow.
        Timer::Wait(0, Bind([this] { Close(); }))->Owner(this)->Start();
        return;
    }
    cardIds = data.As<std::vector<std::string>>();
    PopulateDeck();
    Timer::Wait(kLayoutSeconds, Bind(&CardPackView::AnimateDeck))->Owner(this)->Start();
}

void CardPackView::PopulateDeck() {
    grid->SetEnabled(true);
    grid->spacing = {GetSpacing(), 0};
    for (const std::string& id : cardIds) {
        const auto card = AssetPool::GetInto(R::SmallCard, grid->GetObject())->GetComponent<SmallCardView>();
        card->PopulateInfo(id, false, true);
        card->canvasGroup->alpha = 0;
        cards.push_back(card);
    }
}

// More cards sit closer together, and negative spacing makes them overlap: 5 cards get 30, 6 to 8
// get -70, and 9 or more get -150.
float CardPackView::GetSpacing() const { return cardIds.size() < 6 ? 30 : cardIds.size() < 9 ? -70 : -150; }

void CardPackView::AnimateDeck() {
    Layout::Rebuild(*grid->GetRectTransform());
    // The grid has done its part once the places are known; left enabled, it could move the cards
    // back during the animation.
    grid->SetEnabled(false);
    m_deal = Tween::Sequence().OnComplete(Bind(&CardPackView::OnDealt));
    float lift = cards.size() >= kZigzagFromCards ? kZigzag : 0;
    // The exchange hands out the current lift and stores its opposite: four cards get 100, -100,
    // 100, -100. Three cards all get 0.
    for (const Ref<SmallCardView> card : cards) Deal(card, std::exchange(lift, -lift));
}

void CardPackView::Deal(Ref<SmallCardView> card, float lift) {
    // The target has to be read before the card is moved off screen.
    const Vec2 place = card->rect->AnchoredPosition() + Vec2(0, lift);
    card->rect->SetSize({card->rect->Height() * kCardShape, card->rect->Height()});
    card->rect->SetAnchoredPosition({kOffScreenX, place.y});
    m_deal.Append(Tween::Fade(card->canvasGroup, 1, kAppearSeconds).OnComplete(card->Bind(&SmallCardView::ShowFront)));
    // The throws share one second whatever the pack size, so 5 cards take 0.2 seconds each, plus
    // the delay and the short fade before each.
    m_deal.Append(Tween::AnchoredMove(card->rect, place, 1.f / cards.size()).Delay(kThrowDelay).OnComplete([card] {
        if (card) UIEvent::Emit(UIEvent::SMOKE_PUFF, card->GetObject());
    }));
}

void CardPackView::OnDealt() {
    ShopEvent::Emit(ShopEvent::CARDPACK_OPENED);
    animationOver = true;
    SetChildActive("Button_Done", true);
}

void CardPackView::OnButton_Done() {
    if (animationOver) Close();
}

void CardPackView::OnHide() { ClearDeck(); }

void CardPackView::ClearDeck() {
    Timer::StopOwnedBy(this);
    m_deal.Kill();
    ExtensionMethods::RecycleChildren(grid->GetObject());
    cards.clear();
    cardIds.clear();
}

} // namespace Trevalon
