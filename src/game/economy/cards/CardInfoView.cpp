/*
 * Shows a single card enlarged, fading in when shown and out when tapped. A skill card and a gear
 * item both end in ShowLargeCard, which swaps the pooled card object, fills icon and texts and
 * starts the fade; the callers differ in where the icon comes from and whether the type badge
 * shows. The pooled card is held until OnHide returns it.
 */
#include "game/economy/cards/CardInfoView.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/core/localization/L.h"
#include "game/core/pools/AssetPool.h"
#include "game/economy/cards/SkillCard.h"
#include "game/economy/gear/GearItem.h"
#include "game/screens/ShopText.h"
#include "game/shell/ui/UISprites.h"

namespace Trevalon {
namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kFadeOutSeconds = 0.3f;

} // namespace

REFLECT(CardInfoView, ModalView);

void CardInfoView::OnViewInit() {
    cardParent = GetObject()->Find("Content/Canvas/Background");
    cGroup = cardParent->GetComponent<CanvasGroup>();
}

void CardInfoView::OnShow(const Value& data) {
    if (const auto skillCard = data.AsRecord<SkillCard>()) ShowCard(*skillCard);
    if (const auto item = data.AsRecord<GearItem>()) ShowGearItem(*item);
}

void CardInfoView::ShowCard(const SkillCard& skillCard) {
    ShowLargeCard(skillCard.Rarety, UISprites::Get("Skills", "icon_" + skillCard.SkillID), skillCard.SkillID);
    SetChildActive("CardTypeBg", true);
    SetTerm("Text_CardType", SkillCard::CardTypeToName(skillCard.CardType));
}

void CardInfoView::ShowGearItem(const GearItem& item) {
    // Gear names its rarity in text, so it goes through the index: "RARE" gives 1, which is
    // SkillCardRarety::RARE and selects the pooled "Card_Rare".
    const auto rarety = static_cast<SkillCardRarety>(SkillCard::GearRaretyToIndex(item.rarety));
    ShowLargeCard(rarety, UISprites::Get("Gear", item.id), item.id);
    SetChildActive("CardTypeBg", false);
}

void CardInfoView::ShowLargeCard(SkillCardRarety rarety, const Sprite* icon, const std::string& termBase) {
    // Returns the card of an earlier show before its reference is overwritten.
    AssetPool::Recycle(card);
    card = AssetPool::GetInto("Card_" + SkillCard::RaretyString(rarety), cardParent);
    FindAllTextLabels();
    card->Find("Icon")->GetComponent<Image>()->sprite = icon;
    SetTerm("Text_Name", termBase + "_title");
    SetLabel("Text_Description", ShopText::Bulleted(L::T(termBase + "_info"), static_cast<int>(rarety)));

    Tween::Of(cGroup).Kill();
    cGroup->alpha = 0;
    Tween::Fade(cGroup, 1, kFadeInSeconds);
}

void CardInfoView::OnClickAnywhere() {
    // Stops a fade-in that is still running, which would otherwise compete for the same alpha. The
    // view closes only once the fade-out has completed.
    Tween::Of(cGroup).Kill();
    Tween::Fade(cGroup, 0, kFadeOutSeconds).OnComplete(Bind([this] { Close(); }));
}

void CardInfoView::OnHide() {
    Tween::Of(cGroup).Kill();
    AssetPool::Recycle(std::exchange(card, nullptr));
}

} // namespace Trevalon
