/*
 * Changes one named vector on the parabola flight of its first target by one arithmetic step,
 * reading and writing it by name. Without a target it stays active; with one it ends itself,
 * whether or not a flight is found. The target is released from the parent only after a change.
 */
#include "game/skills/kinds/BEHAVIOUR_SET.h"

#include "engine/reflect/Reflect.h"
#include "game/skills/SkillParser.h"
#include "game/skills/SkillSystem.h"
#include "game/skills/kinds/BEHAVIOUR_MOVEMENT_PARABOLA.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_SET, SkillBehaviour)
    .Field("Find", &BEHAVIOUR_SET::Find)
    .Field("Type", &BEHAVIOUR_SET::Type)
    .Field("Parameter", &BEHAVIOUR_SET::Parameter)
    .Field("Operation", &BEHAVIOUR_SET::Operation)
    .Field("Value", &BEHAVIOUR_SET::Value);

void BEHAVIOUR_SET::OnInit(const engine::Value& data) {
    Find = SkillParser::ReadText(data["Find"]);
    Type = SkillParser::ReadText(data["Type"]);
    Parameter = SkillParser::ReadText(data["Parameter"]);
    Operation = SkillParser::ReadText(data["Operation"]);
    Value = data["Value"].As<Vec3>();
}

void BEHAVIOUR_SET::OnCast() {
    if (GetTargetsCount() == 0) return;
    LateDeactivate();
    const auto flight = SkillSystem::GetBehaviour<BEHAVIOUR_MOVEMENT_PARABOLA>(FirstTarget());
    if (!flight) return;
    auto vector = flight->Get<Vec3>(Parameter);
    ApplyOperation(vector);
    flight->Set(Parameter, vector);
    parent->RemoveTarget(FirstTarget());
}

// An Operation that matches none of these names leaves the vector as it was.
void BEHAVIOUR_SET::ApplyOperation(Vec3& vector) const {
    if (Operation == "MULTIPLY") vector *= Value;
    if (Operation == "ADD") vector += Value;
    if (Operation == "SUBTRACT") vector -= Value;
    // Zero divisors are swapped for 1 first: (8, 6, 4) divided by (2, 0, 4) gives (4, 6, 1).
    if (Operation == "DIVIDE") vector /= glm::mix(Value, Vec3(1), glm::equal(Value, Vec3(0)));
}

} // namespace Trevalon
