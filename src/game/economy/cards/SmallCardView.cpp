/*
 * Fills the parts of one card from a catalogue card or a gear item and turns it between its face
 * and its back. Each populate call ends by storing the shown record in `content`, which a tap on a
 * face-up card passes to "CardInfo" and from which Card() reads the skill card back. The `showQty`
 * of the last populate call decides whether ShowFront brings the count badge back, and
 * `isTurnedFront` decides whether a tap flips the card or opens it.
 */
#include "game/economy/cards/SmallCardView.h"

#include "engine/motion/Tween.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/economy/cards/SkillCards.h"
#include "game/economy/cards/UserCards.h"
#include "game/economy/gear/Gear.h"
#include "game/shell/ui/UISprites.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {
namespace {

constexpr float kUnownedAlpha = 0.5f;
constexpr float kFlipStepSeconds = 0.2f;
constexpr float kFlipScale = 1.2f;

void SetShown(const Component* part, bool isShown) {
    if (part) part->GetObject()->SetActive(isShown);
}

void SetSprite(Image* part, const std::string& category, const std::string& name) {
    if (part) part->sprite = UISprites::Get(category, name);
}

std::string FrameName(const std::string& colour) { return "card_" + colour + "_small"; }

} // namespace

REFLECT(SmallCardView, Component)
    .Field("canvasGroup", &SmallCardView::canvasGroup)
    .Field("qty", &SmallCardView::qty)
    .Field("skillType", &SmallCardView::skillType)
    .Field("skillTypeBG", &SmallCardView::skillTypeBG)
    .Field("qtyRect", &SmallCardView::qtyRect)
    .Field("back", &SmallCardView::back)
    .Field("front", &SmallCardView::front)
    .Field("skillIcon", &SmallCardView::skillIcon)
    .Field("qtyBg", &SmallCardView::qtyBg)
    .Field("button", &SmallCardView::button)
    .Property("IsEquiped", &SmallCardView::IsEquiped);

void SmallCardView::OnCreate() {
    rect = RectTransform::Of(GetTransform());
    selectedIcon = GetObject()->FindDescendant("SelectionIcon");
    // This has to follow the search for `selectedIcon`, because it hides the marker through that
    // reference; without a marker it just clears the flag.
    SetIsEquiped(false);
    button->onClick.Set(Bind(&SmallCardView::ShowInfo));
}

void SmallCardView::PopulateInfo(const std::string& cardID, bool showQty, bool showOnFront) {
    this->showQty = showQty;
    this->showOnFront = showOnFront;
    const SkillCard::Ptr card = SkillCards::Find(cardID);
    // The two flags are already stored here, so an unknown id still changes later turns and taps,
    // while `content` keeps the earlier record.
    if (!card) return;

    const std::string frame = FrameName(SkillCard::ColorByRarety(card->Rarety));
    SetSprite(skillIcon, "Skills", "icon_" + card->SkillID);
    SetSprite(qtyBg, "Cards", frame + "_qty");
    SetSprite(front, "Cards", frame);

    const int count = UserCards::GetCount(cardID);
    if (showQty) L::SetText(qty, std::to_string(count));
    // With the count hidden, the card has full alpha even if the player owns none. With it shown,
    // a count of 0 gives alpha 0.5 and no badge.
    SetOwned(!showQty || count > 0);
    SetShown(qtyRect, showQty && count > 0);
    content = card;
}

void SmallCardView::PopulateGearInfo(const GearItem::Ptr& item, bool showOnFront) {
    if (!item) return;
    // Gear has no count here, and a true value left from a skill card would make ShowFront show
    // the badge.
    showQty = false;
    this->showOnFront = showOnFront;
    SetSprite(skillIcon, "Gear", item->id);
    SetSprite(front, "Cards", FrameName(SkillCard::ColorByGearRarety(item->rarety)));
    SetShown(qtyRect, false);
    SetOwned(Gear::HasGearItemInInventory(*item));
    content = item;
}

void SmallCardView::SetOwned(bool isOwned) {
    if (canvasGroup) canvasGroup->alpha = isOwned ? 1 : kUnownedAlpha;
}

void SmallCardView::UpdateSkillCardInfo() { PopulateInfo(Card()->CardID, showQty, showOnFront); }

SkillCard::Ptr SmallCardView::Card() const { return content.AsRecord<SkillCard>(); }

void SmallCardView::ShowFront() {
    isTurnedFront = true;
    SetShown(back, false);
    if (showQty) SetShown(qtyRect, true);
    HideSkillType();
}

void SmallCardView::ShowBack() {
    isTurnedFront = false;
    SetShown(back, true);
    SetShown(qtyRect, false);
}

void SmallCardView::ShowFrontAnimated() {
    if (isTurnedFront) return;
    const Vec3 lifted(kFlipScale), edgeOn(0, kFlipScale, kFlipScale);
    // Four steps of 0.2 s, 0.8 s in all: grow to 1.2, narrow to an x scale of 0, widen again,
    // settle at 1. ShowFront runs after the second step, at 0.4 s, when the card has no width and
    // the swap cannot be seen.
    Tween::Sequence()
        .Append(Tween::Scale(rect, lifted, kFlipStepSeconds))
        .Append(Tween::Scale(rect, edgeOn, kFlipStepSeconds).OnComplete(Bind(&SmallCardView::ShowFront)))
        .Append(Tween::Scale(rect, lifted, kFlipStepSeconds))
        .Append(Tween::Scale(rect, Vec3(1), kFlipStepSeconds));
    UIEvent::Emit(UIEvent::CARD_FLIP, GetObject());
}

void SmallCardView::ShowInfo() {
    if (overwriteClickAction) return overwriteClickAction();
    if (showOnFront) GetObject()->SetAsLastSibling();
    if (isTurnedFront) {
        ViewManager::Show("CardInfo", content);
    } else {
        ShowFrontAnimated();
    }
}

void SmallCardView::ShowSkillType(SkillCardType type) {
    L::SetText(skillType, L::T(SkillCard::CardTypeToName(type)));
    // Passive and triggered cards share the blue background.
    SetSprite(skillTypeBG, "Icons", type == SkillCardType::ACTIVE ? "ui_chars_bg_purple" : "ui_chars_bg_blue");
    SetShown(skillType, true);
    SetShown(skillTypeBG, true);
}

void SmallCardView::HideSkillType() {
    SetShown(skillType, false);
    SetShown(skillTypeBG, false);
}

void SmallCardView::SetIsEquiped(bool isEquiped) {
    m_isEquiped = isEquiped;
    if (selectedIcon) selectedIcon->SetActive(isEquiped);
}

} // namespace Trevalon
