/*
 * Tells clients to end a behaviour that is found by one of two ids. EndEverywhere builds such an
 * order in code, while OnInit fills one from the script; both lead to OnCast, which shares the
 * ids, announces them and ends what they name.
 */
#include "game/skills/kinds/BEHAVIOUR_DEACTIVATE.h"

#include "engine/reflect/Reflect.h"
#include "game/skills/SkillParser.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_DEACTIVATE, SkillBehaviour)
    .Field("NetworkID", &BEHAVIOUR_DEACTIVATE::NetworkID)
    .Field("BehaviourID", &BEHAVIOUR_DEACTIVATE::BehaviourID);

void BEHAVIOUR_DEACTIVATE::EndEverywhere(const SkillBehaviour& behaviour, Ref<SceneObject> sender) {
    const auto order = Create<BEHAVIOUR_DEACTIVATE>();
    order->NetworkID = behaviour.networkID;
    // SetLocal has to come before Cast, since OnCast announces only when IsLocal is set.
    order->Caster(sender)->SetLocal()->Cast();
}

void BEHAVIOUR_DEACTIVATE::OnInit(const Value& data) {
    NetworkID = SkillParser::ReadText(data["NetworkID"]);
    BehaviourID = SkillParser::ReadText(data["BehaviourID"]);
}

void BEHAVIOUR_DEACTIVATE::OnCast() {
    NetworkID = Share(NetworkParam::NETWORK_ID, NetworkID);
    BehaviourID = Share(NetworkParam::BEHAVIOUR_ID, BehaviourID);
    if (IsLocal) AnnounceExplicit();
    // The two ids are independent: with both set, both lookups run, and an empty one is skipped.
    if (!NetworkID.empty()) SkillSystem::GetBehaviourByNetworkID(NetworkID)->LateDeactivate();
    if (!BehaviourID.empty()) SkillSystem::GetBehaviourByID(BehaviourID)->LateDeactivate();
    LateDeactivate();
}

} // namespace Trevalon
