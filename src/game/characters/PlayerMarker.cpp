/*
 * Switches the marker's sprite on at RACE_READY and off at LOCAL_PLAYER_FINISHED, for the local
 * player's racer only.
 */
#include "game/characters/PlayerMarker.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/Character.h"
#include "game/core/events/RaceEvent.h"

namespace Trevalon {

REFLECT(PlayerMarker, Component);

void PlayerMarker::OnCreate() {
    m_character = GetComponentInParent<Character>();
    spriteRenderer = GetComponent<SpriteRenderer>();
}

void PlayerMarker::OnEnable() {
    // Hiding comes before the check, so a marker that returns early stays hidden.
    spriteRenderer->SetEnabled(false);
    if (!m_character || !m_character->IsPlayer) return;
    On<RaceEvent>(RaceEvent::RACE_READY, [this] { spriteRenderer->SetEnabled(true); });
    On<RaceEvent>(RaceEvent::LOCAL_PLAYER_FINISHED, [this] { spriteRenderer->SetEnabled(false); });
}

} // namespace Trevalon
