/*
 * Slides an object between its starting place and a set end place, one trip for every accepted
 * toggle. Both places are fixed in world space at the start, so the end stays put although it was
 * given relative to the moving object. Toggles before that are dropped.
 */
#include "game/level/objects/LeverTarget.h"

#include "engine/motion/Tween.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/core/events/LevelDesignEvent.h"

namespace Trevalon {

REFLECT(LeverTarget, Component)
    .Field("triggerDelay", &LeverTarget::triggerDelay)
    .Field("moveSpeed", &LeverTarget::moveSpeed)
    .Field("moveTransform", &LeverTarget::moveTransform)
    .Field("m_endPosition", &LeverTarget::m_endPosition);

void LeverTarget::OnStart() {
    if (!moveTransform) return;
    m_startWorldPosition = moveTransform->Position();
    m_endWorldPosition = moveTransform->TransformPoint(m_endPosition);
    isInitialized = true;
}

void LeverTarget::Toggle() {
    // isMoving also covers the wait of triggerDelay, since only OnArrived clears it.
    if (!isInitialized || isMoving) return;
    LevelDesignEvent::Emit(LevelDesignEvent::LEVER_TARGET_TOGGLE, this);
    isEnabled = !isEnabled;
    isMoving = true;
    Tween::Move(moveTransform, isEnabled ? m_endWorldPosition : m_startWorldPosition, moveSpeed)
        .Delay(triggerDelay)
        .Linear()
        .Id("Level")
        .OnComplete(Bind(&LeverTarget::OnArrived));
}

void LeverTarget::OnArrived() {
    isMoving = false;
    LevelDesignEvent::Emit(LevelDesignEvent::LEVER_TARGET_STOPPED_MOVING, this);
}

} // namespace Trevalon
