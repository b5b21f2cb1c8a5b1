/*
 * Slides the pet button in when the star bar reports 1 or more and out when it falls below. Star
 * updates and the finish both go through SetVisible, which acts only on a change. A press merely
 * emits MOUNT_PET.
 */
#include "game/race/hud/UI_PetButton.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterPet.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/shell/ui/UISprites.h"
#include "game/shell/ui/UI_Button.h"

namespace Trevalon {

REFLECT(UI_PetButton, HudButton)
    .Field("petButtonIcon", &UI_PetButton::petButtonIcon)
    .Method("OnButton_Pet", &UI_PetButton::OnButton_Pet);

void UI_PetButton::OnViewShow() {
    StartHidden(petButtonIcon);
    // Flag and button are reset together to match the hidden start, so that the first full bar
    // counts as a change and plays the slide.
    m_isVisible = GetButton("Button_Pet")->interactable = false;
    On<RaceEvent>(RaceEvent::LOCAL_PLAYER_FINISHED, [this] {
        SetVisible(false);
        // Without this, a star update after the finish could bring the button back.
        Unsubscribe(PlayerEvent::STAR_BAR_UPDATED);
    });
    On(PlayerEvent::STAR_BAR_UPDATED, &UI_PetButton::OnStarBarUpdated);
}

void UI_PetButton::OnStarBarUpdated(const PlayerEvent& e) {
    if (!e.character || !e.character->IsPlayer) return;
    petButtonIcon->sprite = UISprites::Get("Character", "icon_pet_" + e.character->Pet->petID);
    SetVisible(e.StarBarValue >= 1);
}

void UI_PetButton::SetVisible(bool visible) {
    // Star updates may repeat the same state; returning early keeps the slide from starting over
    // each time. Played forwards it hides the button, backwards it shows it.
    if (std::exchange(m_isVisible, visible) == visible) return;
    GetButton("Button_Pet")->interactable = visible;
    if (visible) {
        animationTweener.PlayBackwards();
    } else {
        animationTweener.Restart();
    }
}

void UI_PetButton::OnButton_Pet() {
    if (!BUTTON_DISABLED) PlayerEvent::Emit(PlayerEvent::MOUNT_PET);
}

} // namespace Trevalon
