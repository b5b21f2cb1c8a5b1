/*
 * Listens for taps on each update while the race runs, raises the tap event and asks
 * CharacterNetwork for the jump.
 */
#include "game/characters/CharacterInput.h"

#include "engine/app/Input.h"
#include "engine/ui/UiInput.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterNetwork.h"
#include "game/characters/CharacterPhysics.h"
#include "game/core/events/PlayerEvent.h"

namespace Trevalon {

bool CharacterInput::IsTouchOverUI(Vec2 screenPosition) { return UiInput::IsOverUi(screenPosition); }

void CharacterInput::OnUpdate() {
    if (!m_character->IsPlayer || !m_character->IsRaceRunning) return;
    const bool tapped = Input::TapKeyPressed() || (Input::PointerPressed() && !IsTouchOverUI(Input::PointerPosition()));
    if (!tapped) return;
    PlayerEvent::Emit(PlayerEvent::ON_RACE_TAP);
    // A count of 1 still passes, as the second tap makes the double jump. The tap event above goes
    // out even when no jump follows.
    if (m_character->Physics->JumpCount <= 1 && !m_character->IsLocked()) m_character->Network->SendRPC_Jump(false);
}

} // namespace Trevalon
