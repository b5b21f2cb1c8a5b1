/*
 * Moves the caster by Velocity in each fixed step while Gravity bends the path. OnCast starts the
 * repeating task, and Step stops it once the caster is gone or carries the movement-disable
 * modifier.
 */
#include "game/skills/kinds/BEHAVIOUR_MOVEMENT_PARABOLA.h"

#include <cmath>

#include "engine/app/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/core/lua/LuaReader.h"
#include "game/core/timing/TimerTask.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {

REFLECT(BEHAVIOUR_MOVEMENT_PARABOLA, SkillBehaviour)
    .Property("Gravity", &BEHAVIOUR_MOVEMENT_PARABOLA::Gravity)
    .Property("Velocity", &BEHAVIOUR_MOVEMENT_PARABOLA::Velocity)
    .Property("AngularVelocity", &BEHAVIOUR_MOVEMENT_PARABOLA::AngularVelocity)
    .Property("UpdateSpriteDirection", &BEHAVIOUR_MOVEMENT_PARABOLA::UpdateSpriteDirection);

void BEHAVIOUR_MOVEMENT_PARABOLA::OnInit(const Value& data) { LuaReader::ReadClassData(this, data); }

void BEHAVIOUR_MOVEMENT_PARABOLA::OnCast() { movementTimer = EveryStep(Keeping(&BEHAVIOUR_MOVEMENT_PARABOLA::Step)); }

void BEHAVIOUR_MOVEMENT_PARABOLA::Step() {
    if (!caster || SkillSystem::HasModifier(caster, SkillConstants::MODIFIER_MOVEMENT_DISABLE))
        return movementTimer->Stop();
    Transform* transform = caster->GetTransform();
    // The roll follows the direction of flight: a z of 5 turns by -5 degrees to the right and by 5
    // to the left.
    const float roll = Velocity.x >= 0 ? -AngularVelocity.z : AngularVelocity.z;
    if (roll != 0) transform->SetLocalRotation(transform->LocalRotation() + roll);
    // Not scaled by the step time, unlike the move below. With a Gravity of 0.5 an upward speed of
    // 2 reaches zero after four steps, and the first move already uses 1.5.
    Velocity.y -= Gravity;
    transform->Translate(Velocity * Time::FixedStep());
    // Set after the roll, so the direction of flight replaces it.
    if (UpdateSpriteDirection) transform->SetRotation(glm::degrees(std::atan2(Velocity.y, Velocity.x)));
}

} // namespace Trevalon
