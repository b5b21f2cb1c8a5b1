/*
 * Shows a new player toasts about the controls. If no game has been played when the view shows, it
 * waits for the race to start, gives the jump hint and then listens for the moments when the
 * weapon, the pet and a kill come up.
 */
#include "game/race/hud/FirstRaceHints.h"

#include "engine/reflect/Reflect.h"
#include "game/backend/User.h"
#include "game/characters/Character.h"
#include "game/core/events/PlayerEvent.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/localization/L.h"
#include "game/social/Notifications.h"

namespace Trevalon {

REFLECT(FirstRaceHints, View);

void FirstRaceHints::OnViewShow() {
    if (User::Current->analytics->games_played == 0)
        On<RaceEvent>(RaceEvent::RACE_STARTED, &FirstRaceHints::EnableTutorialHints);
}

void FirstRaceHints::EnableTutorialHints() {
    Notifications::Show(L::T("tap_to_jump", "Tap to Jump"));
    On<PlayerEvent>(PlayerEvent::TARGET_COLLECTABLE_ORB, [this](const PlayerEvent& e) {
        // Other racers' orbs are passed over. While there is no local player, any sender will do.
        if (Character::LocalPlayer && e.sender.AsObject<SceneObject>() != Character::LocalPlayer) return;
        Unsubscribe(e.type);
        Notifications::Show(L::T("tap_use_weapon", "Tap the WEAPON BUTTON"));
    });
    On<PlayerEvent>(PlayerEvent::STAR_BAR_UPDATED, [this](const PlayerEvent& e) {
        if (!e.character || !e.character->IsPlayer || !e.character->CanMount()) return;
        // Ends the listening only after the checks have passed; a Once could be used up by another
        // racer's event or by a bar not yet full enough to mount.
        Unsubscribe(e.type);
        Notifications::Show(L::T("tap_to_use_pet", "Tap the PET BUTTON"));
    });
    Once<PlayerEvent>(PlayerEvent::PERFORM_KILL,
                      [] { Notifications::Show(L::T("encourage_kill", "HA! You're a PRO!")); });
}

} // namespace Trevalon
