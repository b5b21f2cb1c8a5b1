/*
 * Fills the bar from the local racer's star updates and shows that racer's pet beside it. The bar
 * slides in when the race is ready or SHOW_STAR_BAR asks for it, and out at the finish. Each time
 * the bar becomes full, the pet icon gives one punch.
 */
#include "game/race/hud/UI_StarBar.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/Image.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterPet.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/level/RaceWorld.h"
#include "game/race/network/NetworkEvent.h"
#include "game/shell/ui/UISprites.h"
#include "platform/room/NetworkView.h"

namespace Trevalon {
namespace {

constexpr float kSlideSeconds = 2;

} // namespace

REFLECT(UI_StarBar, View).Field("starBar", &UI_StarBar::starBar).Field("petIcon", &UI_StarBar::petIcon);

void UI_StarBar::OnViewAwake() { petIconScale = petIcon->GetTransform()->LocalScale(); }

void UI_StarBar::OnViewShow() {
    InitAnimation(UITransitionDirection::TOP, kSlideSeconds);
    starBar->fillAmount = 0;
    // The local character may not exist yet, in which case ShowPetOf does nothing and the
    // PLAYER_READY handler below sets the icon later.
    ShowPetOf(RaceWorld::LocalCharacter());

    On<NetworkEvent>(NetworkEvent::PLAYER_READY, [this](const NetworkEvent& e) {
        ShowPetOf(e.sender.AsObject<platform::NetworkView>()->GetComponent<Character>());
    });
    On(PlayerEvent::STAR_BAR_UPDATED, &UI_StarBar::OnStarBarUpdated);
    On<RaceEvent>({RaceEvent::RACE_READY, RaceEvent::SHOW_STAR_BAR}, [this] { animationTweener.PlayBackwards(); });
    On<RaceEvent>(RaceEvent::LOCAL_PLAYER_FINISHED, [this] { animationTweener.Restart(); });
}

void UI_StarBar::ShowPetOf(Ref<Character> racer) {
    if (racer && racer->IsPlayer) petIcon->sprite = UISprites::Get("Character", "icon_pet_" + racer->Pet->petID);
}

void UI_StarBar::OnStarBarUpdated(const PlayerEvent& e) {
    if (!e.character || !e.character->IsPlayer) return;
    starBar->fillAmount = e.StarBarValue;
    const bool isFull = e.StarBarValue >= 1;
    // Passes only on the step from not full to full. Values of 0.8, 1, 1, 0.4 and 1 punch at the
    // second and the last.
    if (std::exchange(m_starIconAnimated, isFull) || !isFull) return;
    // Starts from the scale stored on waking, so that a punch cut short by the next one cannot
    // leave the icon at a wrong size.
    petIcon->GetTransform()->SetLocalScale(petIconScale);
    Tween::PunchScale(petIcon->GetTransform(), Vec3(0.3f), 0.3f, 3, 1);
}

} // namespace Trevalon
