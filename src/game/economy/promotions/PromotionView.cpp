/*
 * Shows a special offer with its countdown, contents and buy button, and in a second view a list
 * of the available offers. Init subscribes the handler that opens a newly started offer unasked.
 * An open offer follows PromotionEvents for its time, its expiry and a failed sale. Buying only
 * emits an event, and a failure comes back as another. Both views take their rows from AssetPool,
 * so they recycle them before each refill and on hiding.
 */
#include "game/economy/promotions/PromotionView.h"

#include "engine/motion/TweenAnimation.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/Helpers.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/core/timing/Timer.h"
#include "game/economy/promotions/PromotionEvent.h"
#include "game/economy/promotions/PromotionSale.h"
#include "game/economy/promotions/Promotions.h"
#include "game/shell/ui/UISprites.h"
#include "game/shell/ui/UI_Button.h"
#include "game/shell/ui/ViewManager.h"
#include "game/shell/views/LogoView.h"

namespace Trevalon {
namespace {

constexpr auto kDiscountTimer = "discount";
// A discount of 40 percent thus takes 3 seconds to count up.
constexpr float kSecondsPerPercent = 0.075f;
constexpr float kFailureSeconds = 2.5f;
constexpr size_t kMostTallRows = 4;
constexpr Vec2 kTallCell{580, 200};
constexpr Vec2 kShortCell{580, 98};

bool IsHeroOrPet(const std::string& id) { return id.find("character_") != id.npos || id.find("pet_") != id.npos; }

bool IsCurrency(const std::string& id) { return id == "coins" || id == "diamonds"; }

// Any other id gives null, and its title is empty as well, since ResolveRewardTitle knows the same
// kinds.
const Sprite* ResolveIcon(const std::string& id) {
    if (IsCurrency(id)) return UISprites::Get("Icons", "icon_currency_" + id);
    if (IsHeroOrPet(id)) return UISprites::Get("Character", "icon_" + id);
    if (id == "scrolls") return UISprites::Get("Shop", "ui_home_icon_cards");
    if (id == "gear") return UISprites::Get("Gear", "gear_tactical_jacket");
    return nullptr;
}

// A hero or pet shows its name without an amount. Scrolls of type "all" put the amount into the
// term "all_scrolls", and 500 coins become "500" followed by the term for coins.
std::string ResolveRewardTitle(const PromotionRewardModel& reward) {
    const std::string amount = std::to_string(reward.Amount);
    const bool isCollection = reward.ID == "scrolls" || reward.ID == "gear";
    if (IsHeroOrPet(reward.ID)) return L::T(reward.ID + "_title");
    if (isCollection && reward.AmountType == PromotionRewardModel::REWARD_AMOUNT_TYPE_ALL) {
        return Helpers::Replace(L::T("all_" + reward.ID), "{amount}", amount);
    }
    return isCollection || IsCurrency(reward.ID) ? amount + " " + L::T(reward.ID) : "";
}

void OpenIfFresh(const PromotionEvent& e) {
    // A pointer of its own, because the callback below may run long after the event is gone.
    const PromotionModel::Ptr offer = e.promotionModel;
    // Only an offer with its full time left is new. One that resumes with 3000 of 79200 seconds
    // does not open by itself.
    if (offer->Remaining != offer->Expire) return;
    const auto open = [offer] { ViewManager::Show("Promotion", offer); };
    // Over the logo the offer waits until that screen hides. Otherwise it opens only on top of the
    // shop, and elsewhere it is not opened at all.
    if (LogoView::IsVisible) {
        GameEvent::Once<UIEvent>("promo_view", UIEvent::LOGO_SCREEN_HIDE, open);
    } else if (ViewManager::IsViewVisible("Shop")) {
        open();
    }
}

} // namespace

REFLECT(PromotionView, ModalView).Field("rewardGrid", &PromotionView::rewardGrid);
REFLECT(PromotionPreviewView, ModalView).Field("rewardGrid", &PromotionPreviewView::rewardGrid);

void PromotionView::Init() {
    // Drops the subscription of an earlier Init, so that a repeated call does not open an offer
    // twice.
    GameEvent::UnsubscribeAll(TypeOf<PromotionView>());
    GameEvent::On<PromotionEvent>(TypeOf<PromotionView>(), PromotionEvent::ON_PROMOTION_ACTIVATE, &OpenIfFresh);
}

void PromotionView::SubscribeEvents() {
    On<PromotionEvent>(PromotionEvent::ON_PROMOTION_TICK,
                       [this](const PromotionEvent& e) { UpdateTimeRemaining(*e.promotionModel); });
    On<PromotionEvent>(PromotionEvent::ON_PROMOTION_EXPIRE, [this] {
        SetTerm("Text_Remaining", "last_chance");
        FindChild<TweenAnimation>("Text_Remaining")->Play();
    });
    On<PromotionEvent>(PromotionEvent::ON_PROMOTION_PURCHASE_FAILED, [this](const PromotionEvent& e) {
        // The failed sale may be that of another offer, so the products are compared. `m_offer` is
        // null until an offer has been shown.
        if (m_offer && e.promotionModel->IAP_ID == m_offer->IAP_ID) OnSaleFailed();
    });
}

void PromotionView::OnShow(const Value& data) {
    m_offer = data.AsRecord<PromotionModel>();
    if (!m_offer) return Close();
    SetTerm("Text_Info", m_offer->Info);
    SetTerm("Text_Header", m_offer->Title);
    SetLabel("Text_Price", PromotionSale::PriceText(*m_offer));
    SetDicount(m_offer->Discount);
    UpdateTimeRemaining(*m_offer);
    RenderRewardItems(*m_offer);
    SetupBuyButton();
}

void PromotionView::OnHide() {
    // Ends the discount counter and the delay of OnSaleFailed, both owned by this view.
    Timer::StopOwnedBy(this);
    ExtensionMethods::RecycleChildren(rewardGrid->GetObject());
}

void PromotionView::SetDicount(int discount) {
    discountValue = discount;
    SetLabel("Text_Discount", "");
    SetChildActive("Discount", discount > 0);
    // Comes before the early return, so that a counter left from an earlier offer does not run on
    // when this one has no discount.
    Timer::StopAll(kDiscountTimer);
    if (discount <= 0) return;
    // The lambda cannot change what it captured by value, so the count lives behind a pointer and
    // carries over from step to step.
    const auto counter = std::make_shared<int>(0);
    Timer::Create(kSecondsPerPercent)
        ->Tag(kDiscountTimer)
        ->Owner(this)
        ->OnStep(Bind([this, counter] { CountOn(++*counter); }))
        ->Start();
}

// With a discount of 25, steps 1 to 24 write their own figure and step 25 ends the timer, writes
// the final one and punches the badge.
void PromotionView::CountOn(int percent) {
    const Ref<Label> figure = GetLabel("Text_Discount");
    if (percent < discountValue) {
        L::SetText(figure, fmt::format("-{}%", percent));
        UIEvent::Emit(UIEvent::DISCOUNT_ANIMATE_TICK, figure->GetObject());
        return;
    }
    StopAnimation();
    Tween::PunchScale(figure->GetTransform()->Parent(), Vec3(0.5f), 1, 2, 1);
    UIEvent::Emit(UIEvent::DISCOUNT_ANIMATE_COMPLETE, figure->GetObject());
}

// Buy also calls this in the middle of the count, so the full figure is written here and not left
// at the last step.
void PromotionView::StopAnimation() {
    Timer::StopAll(kDiscountTimer);
    SetLabel("Text_Discount", fmt::format("-{}%", discountValue));
}

void PromotionView::UpdateTimeRemaining(const PromotionModel& model) {
    SetLabel("Text_Remaining", Helpers::Replace(L::T("ends_in", "Ends in {time}"), "{time}",
                                                ExtensionMethods::ExpiringString(model.Remaining)));
}

void PromotionView::RenderRewardItems(const PromotionModel& model) {
    // Four lines make one column of tall cells; a fifth switches to two columns of short ones.
    const bool areFew = model.Contents.size() <= kMostTallRows;
    rewardGrid->cellSize = areFew ? kTallCell : kShortCell;
    rewardGrid->columns = areFew ? 1 : 2;
    ExtensionMethods::RecycleChildren(rewardGrid->GetObject());
    for (const PromotionRewardModel& reward : model.Contents) {
        const Ref<SceneObject> row = AssetPool::GetInto(R::PromotionRewardItem, rewardGrid->GetObject());
        row->Find("Icon")->GetComponent<Image>()->sprite = ResolveIcon(reward.ID);
        L::SetText(row->Find("Label")->GetComponent<Label>(), ResolveRewardTitle(reward));
    }

    // The cells have fixed sizes, so the grid as a whole is scaled into its frame.
    RectTransform& grid = *rewardGrid->GetRectTransform();
    // The new rows must be laid out first, as the next line measures the grid.
    Layout::Rebuild(grid);
    // The lower bound of 1 avoids a division by zero for a grid without size.
    const Vec2 room = RectTransform::Of(grid.Parent())->Size() / glm::max(grid.Size(), Vec2(1));
    // The smaller ratio fits both ways without distortion: a grid of 580 by 800 in a frame of 600
    // by 400 has ratios of about 1.03 and 0.5, and is scaled by 0.5.
    grid.SetLocalScale(Vec3(std::min(room.x, room.y)));
}

// Runs on each show and again after a failed sale, to bring back the text and the action that Buy
// took away.
void PromotionView::SetupBuyButton() {
    SetTerm("Text_Buy", "buy_now");
    SetButtonAction("Button_Buy", [this] { Buy(); });
}

void PromotionView::Buy() {
    StopAnimation();
    SetTerm("Text_Buy", "purchase_progress");
    // Keeps a second press from starting another sale while this one runs.
    GetButton("Button_Buy")->onClick.Clear();
    // Last, since the sale may end before this returns.
    PromotionEvent::Emit(PromotionEvent::START_PROMOTION_PURCHASE, this, {.promotionModel = m_offer});
}

void PromotionView::OnSaleFailed() {
    SetTerm("Text_Buy", "purchase_failed");
    // The button stays without an action while the failure text is up, and then offers the
    // purchase again.
    Timer::Wait(kFailureSeconds, Bind(&PromotionView::SetupBuyButton))->Owner(this)->Start();
}

void PromotionPreviewView::OnShow(const Value&) {
    // With no offers yet, the list is drawn once the server time has been synced.
    if (Promotions::AvailableModels.empty()) {
        Once<PromotionEvent>(PromotionEvent::SERVER_TIME_SYNCED, &PromotionPreviewView::RenderPromotions);
    } else {
        RenderPromotions();
    }
}

void PromotionPreviewView::RenderPromotions() {
    ExtensionMethods::RecycleChildren(rewardGrid);
    for (const PromotionModel::Ptr& offer : Promotions::AvailableModels) {
        const Ref<SceneObject> row = AssetPool::GetInto(R::PromotionPreviewItem, rewardGrid);
        L::SetText(row->GetComponentInChildren<Label>(), L::T(offer->Title));
        // Holds the offer itself, so the row still opens it if the list of models has changed
        // since.
        row->GetComponent<Button>()->onClick.Set([offer] { ViewManager::Show("Promotion", offer); });
    }
}

void PromotionPreviewView::OnHide() { ExtensionMethods::RecycleChildren(rewardGrid); }

} // namespace Trevalon
