/*
 * Keeps the weapon button in line with the local racer's weapon list. WEAPON_CHANGED drives it:
 * the handler refreshes tint, icon and previews, and punches the button if there is a weapon. The
 * slide is separate and follows the race events, so an unarmed racer still has the button on
 * screen, without an icon and not pressable.
 */
#include "game/race/hud/UI_WeaponButton.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterWeapon.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/shell/ui/UISprites.h"
#include "game/shell/ui/UI_Button.h"

namespace Trevalon {
namespace {

const Sprite* IconOf(const std::string& weapon) { return UISprites::Get("Skills", "icon_" + weapon); }

} // namespace

REFLECT(UI_WeaponButton, HudButton)
    .Field("weaponButtonIcon", &UI_WeaponButton::weaponButtonIcon)
    .Field("weaponPreview1", &UI_WeaponButton::weaponPreview1)
    .Field("weaponPreview2", &UI_WeaponButton::weaponPreview2)
    .Field("weaponPreview3", &UI_WeaponButton::weaponPreview3)
    .Method("OnButton_Weapon", &UI_WeaponButton::OnButton_Weapon);

void UI_WeaponButton::OnViewShow() {
    // Hiding kills the punch, perhaps halfway, so the scale stored on waking is put back first.
    GetTransform()->SetLocalScale(rectScale);
    StartHidden(weaponButtonIcon);
    ShowWeapon("");
    ShowPreviews({});

    // Passing the event on lets one handler do the slide, whether the race becoming ready or a
    // direct SHOW_WEAPON_BUTTON asks for it.
    On<RaceEvent>(RaceEvent::RACE_READY, [] { RaceEvent::Emit(RaceEvent::SHOW_WEAPON_BUTTON); });
    On<RaceEvent>(RaceEvent::SHOW_WEAPON_BUTTON, [this] { animationTweener.PlayBackwards(); });
    On<RaceEvent>(RaceEvent::LOCAL_PLAYER_FINISHED, [this] {
        animationTweener.Restart();
        ShowPreviews({});
    });
    On(PlayerEvent::WEAPON_CHANGED, &UI_WeaponButton::OnWeaponChanged);
}

void UI_WeaponButton::OnWeaponChanged(const PlayerEvent& e) {
    if (!e.character || !e.character->IsPlayer) return;
    ShowPressState(*weaponButtonIcon, *e.character);
    ShowWeapon(e.CurrentWeapon);
    ShowPreviews(e.character->Weapon->WeaponList);
    if (e.CurrentWeapon.empty()) return;
    // Built on first need and kept, so later changes restart the same punch instead of adding
    // another to a scale already in motion.
    if (!punchScale) punchScale = Tween::PunchScale(GetTransform(), Vec3(0.3f), 0.3f, 2, 1).Keep();
    punchScale.Restart();
}

void UI_WeaponButton::ShowWeapon(const std::string& weapon) {
    const bool isArmed = !weapon.empty();
    weaponButtonIcon->GetObject()->SetActive(isArmed);
    GetButton("Button_Weapon")->interactable = isArmed;
    if (isArmed) weaponButtonIcon->sprite = IconOf(weapon);
}

// Starts at index 1 to pass over the current weapon. With two weapons, the first preview shows the
// second one and the other frames are hidden; an empty list hides them all.
void UI_WeaponButton::ShowPreviews(const std::vector<std::string>& weapons) {
    size_t next = 1;
    for (const Ref<Image>& preview : {weaponPreview1, weaponPreview2, weaponPreview3}) {
        // A preview that is not set uses up no weapon, so the next one takes its place in the
        // order.
        if (!preview) continue;
        preview->GetObject()->Parent()->SetActive(next < weapons.size());
        if (next < weapons.size()) preview->sprite = IconOf(weapons[next++]);
    }
}

void UI_WeaponButton::OnButton_Weapon() {
    if (!BUTTON_DISABLED) PlayerEvent::Emit(PlayerEvent::USE_WEAPON);
}

} // namespace Trevalon
