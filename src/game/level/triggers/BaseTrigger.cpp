/*
 * Registers the trigger types and shared fields by name, and gives derived triggers FitBox to call
 * from UpdateColliderSize, which runs on each enable.
 */
#include "game/level/triggers/BaseTrigger.h"

#include "engine/app/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Reflect.h"
#include "game/devtools/EditorGlobals.h"

namespace Trevalon {

REFLECT_ENUM(TriggerType, {"NONE", TriggerType::NONE}, {"LEVEL_OBSTACLE", TriggerType::LEVEL_OBSTACLE},
             {"LEVEL_OBSTACLE_EFFECTOR", TriggerType::LEVEL_OBSTACLE_EFFECTOR}, {"LEVEL_JUMP", TriggerType::LEVEL_JUMP},
             {"LEVEL_FINAL", TriggerType::LEVEL_FINAL}, {"LEVEL_CAMERA", TriggerType::LEVEL_CAMERA},
             {"ACTOR_DIALOG", TriggerType::ACTOR_DIALOG}, {"ACTION", TriggerType::ACTION});

REFLECT(BaseTrigger, Component)
    .Field("type", &BaseTrigger::type)
    .Field("height", &BaseTrigger::height)
    .Field("width", &BaseTrigger::width);

void BaseTrigger::FitBox(float centerX) {
    const Ref<BoxCollider> box = GetComponent<BoxCollider>();
    if (!box) return Log::Fault(GetObject()->Path() + " is a trigger without a box");
    // Half the height up puts the bottom edge on the origin: a width and height of 2 with centerX
    // 0 span x -1 to 1 and y 0 to 2.
    box->SetCenter({centerX, height / 2, 0});
    box->SetSize({width, height, EditorGlobals::COLLIDER_DEPTH});
}

} // namespace Trevalon
