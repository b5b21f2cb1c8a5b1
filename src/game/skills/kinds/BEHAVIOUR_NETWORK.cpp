/*
 * Registers the caster under networkID when cast and unregisters that id at the end.
 */
#include "game/skills/kinds/BEHAVIOUR_NETWORK.h"

#include "engine/reflect/Reflect.h"
#include "game/skills/SkillNetwork.h"
#include "game/skills/SkillParser.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_NETWORK, SkillBehaviour);

// The data is itself the id, not a table with fields.
void BEHAVIOUR_NETWORK::OnInit(const Value& data) { networkID = SkillParser::ReadText(data); }

void BEHAVIOUR_NETWORK::OnCast() { SkillNetwork::RegisterRemoteNetworkID(networkID, caster); }

void BEHAVIOUR_NETWORK::OnDeactivate() { SkillNetwork::UnregisterRemoteNetworkID(networkID); }

} // namespace Trevalon
