/*
 * Ties each AnimationActionEventTypes value to its text name for reflection, using the same
 * strings as the event constants.
 */
#include "game/shell/AnimationActionEvent.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

// A new value needs an entry here and one in eventTypes at the same position as in the enum,
// because TypeToString uses the value as an index.
REFLECT_ENUM(AnimationActionEventTypes, {"HAND_OPEN_BOTH", AnimationActionEventTypes::HAND_OPEN_BOTH}, {"HAND_CLOSE_BOTH", AnimationActionEventTypes::HAND_CLOSE_BOTH}, {"HAND_OPEN_LEFT", AnimationActionEventTypes::HAND_OPEN_LEFT}, {"HAND_CLOSE_LEFT", AnimationActionEventTypes::HAND_CLOSE_LEFT}, {"HAND_OPEN_RIGHT", AnimationActionEventTypes::HAND_OPEN_RIGHT}, {"HAND_CLOSE_RIGHT", AnimationActionEventTypes::HAND_CLOSE_RIGHT}, {"HAND_NONE", AnimationActionEventTypes::HAND_NONE}, {"STEP", AnimationActionEventTypes::STEP}, {"LAND", AnimationActionEventTypes::LAND}, {"JUMP", AnimationActionEventTypes::JUMP}, {"MOUNT_PET", AnimationActionEventTypes::MOUNT_PET});

} // namespace Trevalon
