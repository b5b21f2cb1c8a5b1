/*
 * Hands whatever enters the volume to the driver, which does the checks on tag and state.
 */
#include "game/characters/CharacterBotCollider.h"

#include "engine/reflect/Reflect.h"
#include "game/characters/CharacterBot.h"

namespace Trevalon {

REFLECT(CharacterBotCollider, Component).Field("bot", &CharacterBotCollider::bot);

void CharacterBotCollider::OnTriggerEnter(Ref<Collider> other) { bot->OnBotTriggerEnter(other); }

} // namespace Trevalon
