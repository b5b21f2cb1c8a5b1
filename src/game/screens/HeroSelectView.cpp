/*
 * Lets a new player pick a first hero, and gives it together with a random pet. The view opens the
 * language screen first and loads the heroes when that one hides, so their texts come after the
 * choice of language. One index ties startingCharacters, heroSlots and characterPreviews together,
 * so the three must keep the same order. Picking a slot reveals the play button, which records the
 * gift and moves on to the tutorial.
 */
#include "game/screens/HeroSelectView.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/motion/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/ads_analytics/Analytics.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/characters/rig/Inventory.h"
#include "game/core/Helpers.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/economy/GoodsChanges.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/ledger/Store.h"
#include "game/race/tutorial/TutorialView.h"
#include "game/screens/ShopText.h"
#include "game/shell/DeviceInfo.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {
namespace {

/// Claimed with the first hero and pet, which are a gift once to each player.
constexpr auto kFirstHeroClaim = "first_hero";
constexpr Vec3 kHeroScale{2.5f, 2.5f, 1};
constexpr float kSecondsBetweenHeroes = 0.5f;
constexpr float kFallSeconds = 0.5f;
constexpr float kTextDelay = 0.3f;
constexpr float kTextSeconds = 1;
/// In the units of a slot's stage, and all far enough to be off the screen.
constexpr float kFallHeight = 20;
constexpr float kSkillFrom = -20;
constexpr float kNameFrom = 30;

Ref<Animator> AnimatorOf(const SceneObject& preview) { return preview.Find("CharacterRig")->GetComponent<Animator>(); }

// Moves a part of the slot from an offset to its resting place and shows it on the way.
void SlideIn(const SceneObject& slot, std::string_view part, float from, float delay) {
    RectTransform* rect = RectTransform::Of(slot.Find(part));
    // A move still running is finished first, so that the position read next is the resting place
    // and not a point on the way there.
    Tween::Of(rect).Complete();
    const Vec2 place = rect->AnchoredPosition();
    // The offset is in stage units, so it is scaled to the slot's: with a stage scale of 10, a
    // name starts at +300 and a skill at -200 from its place.
    rect->SetAnchoredPosition(place + Vec2(0, from * slot.Find("Stage")->GetTransform()->LocalScale().y));
    rect->GetObject()->SetActive(true);
    Tween::AnchoredMove(rect, place, kTextSeconds).Delay(delay);
}

} // namespace

REFLECT(HeroSelectView, ModalView)
    .Field("grid", &HeroSelectView::grid)
    .Field("startingCharacters", &HeroSelectView::startingCharacters)
    .Field("startingPets", &HeroSelectView::startingPets)
    .Method("OnButton_Play", &HeroSelectView::OnButton_Play);

void HeroSelectView::OnViewInit() {
    SetChildActive("Button_Play", false);
    heroSlots = grid->Children();
    for (const Ref<SceneObject> slot : heroSlots) {
        for (const char* part : {"Skill", "Name", "Background"}) slot->Find(part)->SetActive(false);
    }
    // Makes the tutorial lead to the lobby and not to the shop.
    TutorialView::HasPassedLobbyTutorial = false;
    ViewManager::Show("LanguageSwitch");
    // Runs each time the language screen hides, so LoadCharacters must cope with being called
    // again.
    On<UIEvent>(UIEvent::VIEW_HIDING, [this](const UIEvent& e) {
        if (e.viewName != "LanguageSwitch") return;
        LoadCharacters();
        SetTerm("Text_Start", "button_start");
        SetTerm("Text_Select", "hero_select_title");
    });
}

void HeroSelectView::LoadCharacters() {
    // Clears the last run's previews; new ones would otherwise be appended behind them and the
    // indices would no longer match the slots.
    RecyclePreviews();
    for (int i = 0; i < std::ssize(startingCharacters); ++i) {
        const SceneObject& slot = *heroSlots.at(i);
        slot.Find("Button")->GetComponent<Button>()->onClick.Set(Bind([this, i] { UpdateSelection(i); }));
        DropHero(i);
        PopulateChracterInfo(slot, "character_" + startingCharacters[i]);
        SlideIn(slot, "Skill", kSkillFrom, kTextDelay + kSecondsBetweenHeroes * i);
        SlideIn(slot, "Name", kNameFrom, kTextDelay + kSecondsBetweenHeroes * i);
    }
}

// Hero 0 waits 0.5 s and lands at 1 s, hero 2 waits 1.5 s and lands at 2 s. The falling pose plays
// from the start and changes to idle on landing.
void HeroSelectView::DropHero(int idx) {
    const Ref<SceneObject> preview = AssetPool::GetInto(R::CharacterAnimation, heroSlots[idx]->Find("Stage"));
    characterPreviews.push_back(preview);
    preview->Find("CharacterRig")->GetComponent<Inventory>()->Load(startingCharacters[idx]);
    preview->GetTransform()->SetLocalScale(kHeroScale);
    preview->GetTransform()->SetLocalPosition({0, kFallHeight, 0});
    AnimatorOf(*preview)->Play("character_fall");
    Tween::LocalMove(preview->GetTransform(), Vec3(0), kFallSeconds)
        .Delay(kSecondsBetweenHeroes * (idx + 1))
        .OnComplete([preview] { AnimatorOf(*preview)->Play("character_idle"); });
}

// The skill terms derive from the hero's: character_izel gives the title character_izel_title and
// the skill skill_izel, with its own _title and _info.
void HeroSelectView::PopulateChracterInfo(const SceneObject& slot, const std::string& inventoryID) {
    const auto write = [&](std::string_view label, std::string text) {
        L::SetText(slot.Find(label)->GetComponent<Label>(), std::move(text));
    };
    const std::string skill = "skill_" + Helpers::Replace(inventoryID, "character_", "");
    write("Name", L::T(inventoryID + "_title"));
    write("Skill/Text_SkillName", L::T(skill + "_title", skill));
    write("Skill/Text_SkillInfo", ShopText::Bulleted(L::T(skill + "_info", skill)));
}

void HeroSelectView::UpdateSelection(int idx) {
    // The list is empty until the heroes have loaded, so an early selection is ignored.
    if (idx < 0 || idx >= std::ssize(characterPreviews)) return;
    selectedIndex = idx;
    SetChildActive("Button_Play", true);
    for (const Ref<SceneObject> slot : heroSlots) slot->Find("Background")->SetActive(slot == heroSlots[idx]);
    AnimatorOf(*characterPreviews[idx])->CrossFade("buy_success", 0);
}

void HeroSelectView::OnButton_Play() {
    // The play button stays hidden until UpdateSelection has stored a valid index.
    const std::string& hero = startingCharacters.at(selectedIndex);
    Analytics::SendActionEvent("Onboarding", "Hero" + hero);
    GiveFirstHero(hero, Random::Pick(startingPets));
    Close();
    ViewManager::TransitionTo("Tutorial", {}, DeviceInfo::IsLowProfile(), true);
}

// True for an account that is not verified, whatever it holds. It is also true when the store
// lists no heroes at all, since none_of holds for an empty list.
bool HeroSelectView::IsDue() {
    if (!User::Current->verified) return true;
    // Past hero select the account holds a hero, the gift or one bought since: one that holds none lost the gift to a
    // game that stopped before the backend had it.
    return std::ranges::none_of(Store::GetItemsByCategory(UserEconomy::CATEGORY_CHARACTERS),
                                [](const auto& hero) { return Store::GetItemBalance(hero->ItemID) > 0; });
}

void HeroSelectView::GiveFirstHero(const std::string& hero, const std::string& pet) {
    User& user = *User::Current;
    // The local user changes at once, because the tutorial builds its racer from
    // User::Current->inventory.
    user.inventory = hero;
    user.pet_id = pet;
    // The gift and the choice are one change, given once to an account on whichever device comes first: apart, a kill
    // between them would leave the backend naming a hero it does not hold.
    GoodsChanges::Once(kFirstHeroClaim);
    Store::Give("character_" + hero, 1);
    Store::Give("pet_" + pet, 1);
    GoodsChanges::Choose(hero, pet);
    // Sent only after the claim, both goods and the choice have been added.
    GoodsChanges::Send();
}

void HeroSelectView::RecyclePreviews() {
    for (const Ref<SceneObject> preview : std::exchange(characterPreviews, {})) {
        // The fall is killed before the preview goes back to the pool, or it would go on moving an
        // object that may already be in use elsewhere.
        Tween::Of(preview->GetTransform()).Kill();
        AssetPool::Recycle(preview);
    }
}

} // namespace Trevalon
