/*
 * Subscribes to the event named in its data and casts the "Call" children when that event targets
 * its caster.
 */
#include "game/skills/kinds/BEHAVIOUR_ON.h"

#include "engine/reflect/Reflect.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillParser.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_ON, SkillBehaviour)
    .Field("Event", &BEHAVIOUR_ON::Event)
    .Field("OnCallDefinitions", &BEHAVIOUR_ON::OnCallDefinitions);

void BEHAVIOUR_ON::OnInit(const Value& data) {
    Event = SkillParser::ReadText(data["Event"]);
    OnCallDefinitions = SkillParser::ReadBehaviours(data["Call"]);
}

void BEHAVIOUR_ON::OnCast() {
    // A missing event name leaves the behaviour without a listener.
    if (!Event.empty()) Listen(Event, &BEHAVIOUR_ON::ExecuteCall);
}

void BEHAVIOUR_ON::ExecuteCall(const SkillEvent& e) {
    // Events for other targets are ignored, so each child gets the caster itself as its target.
    if (e.target == caster)
        CastChildren(OnCallDefinitions, caster, [&](const Ptr& child) { child->SetTarget(e.target); });
}

} // namespace Trevalon
