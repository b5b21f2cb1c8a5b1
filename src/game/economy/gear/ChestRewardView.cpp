/*
 * Turns a gear drop into a row of icons, each made by its own timer half a second after the one
 * before. The timers share one tag, through which a new show and OnHide cancel those still
 * waiting.
 */
#include "game/economy/gear/ChestRewardView.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/localization/L.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/core/timing/Timer.h"
#include "game/economy/gear/GearPack.h"
#include "game/shell/ui/UISprites.h"

namespace Trevalon {
namespace {

constexpr auto kIconTimer = "icon_anim";
constexpr float kSecondsPerIcon = 0.5f;

} // namespace

REFLECT(ChestRewardView, ModalView).Field("grid", &ChestRewardView::grid);

void ChestRewardView::OnShow(const Value& data) {
    AlwaysDestroy = true;
    const auto drop = data.AsRecord<GearDrop>();
    if (!drop) return;
    // Timers stop before the grid is emptied, or an icon of an earlier drop could still join the
    // new row.
    Timer::StopAll(kIconTimer);
    ExtensionMethods::DestroyChildren(grid);

    float delay = 0;
    // `delay` is shared by reference, so each call moves the next icon back. Two gear items, cards
    // and diamonds appear at 0, 0.5, 1 and 1.5 s. The timer copies the sprite pointer and the
    // text, since it fires after this function has returned.
    const auto reveal = [&](const Sprite* sprite, const std::string& text) {
        Timer::Wait(delay, Bind([=, this] { CreateIcon(sprite, text); }))->Tag(kIconTimer)->Start();
        delay += kSecondsPerIcon;
    };
    for (const GearItem::Ptr& item : drop->gear) reveal(UISprites::Get("Gear", item->id), L::T(item->id + "_title"));
    if (!drop->cards.empty()) reveal(UISprites::Get("Shop", "ui_home_icon_cards"), std::to_string(drop->cards.size()));
    if (drop->diamonds != 0) reveal(UISprites::Get("Icons", "icon_currency_diamonds"), std::to_string(drop->diamonds));
    SetTerm("Text_Title", drop->gear.empty() ? "chest_reward" : "gear_up");
}

void ChestRewardView::CreateIcon(const Sprite* sprite, const std::string& text) {
    const Ref<SceneObject> slot = AssetPool::GetInto(R::GearRewardSlot, grid);
    slot->Find("Icon")->GetComponent<Image>()->sprite = sprite;
    L::SetText(slot->Find("Label")->GetComponent<Label>(), text);
}

void ChestRewardView::OnHide() { Timer::StopAll(kIconTimer); }

} // namespace Trevalon
