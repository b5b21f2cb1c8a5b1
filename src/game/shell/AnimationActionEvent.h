#pragma once

#include "game/core/events/GameEvent.h"

namespace Trevalon {

enum class AnimationActionEventTypes {
    HAND_OPEN_BOTH, HAND_CLOSE_BOTH, HAND_OPEN_LEFT, HAND_CLOSE_LEFT, HAND_OPEN_RIGHT, HAND_CLOSE_RIGHT, HAND_NONE, STEP, LAND, JUMP, MOUNT_PET,
};

/// A physical moment of an animation. The sender is a component of the animated object, whose SoundSet answers it.
struct AnimationActionEvent : Payload<AnimationActionEvent> {
    static constexpr auto HAND_OPEN_BOTH = "HAND_OPEN_BOTH";
    static constexpr auto HAND_CLOSE_BOTH = "HAND_CLOSE_BOTH";
    static constexpr auto HAND_OPEN_LEFT = "HAND_OPEN_LEFT";
    static constexpr auto HAND_CLOSE_LEFT = "HAND_CLOSE_LEFT";
    static constexpr auto HAND_OPEN_RIGHT = "HAND_OPEN_RIGHT";
    static constexpr auto HAND_CLOSE_RIGHT = "HAND_CLOSE_RIGHT";
    static constexpr auto HAND_NONE = "HAND_NONE";
    static constexpr auto STEP = "STEP";
    static constexpr auto LAND = "LAND";
    static constexpr auto JUMP = "JUMP";
    static constexpr auto MOUNT_PET = "MOUNT_PET";

    /// The event names, in the order of AnimationActionEventTypes.
    static constexpr const char* eventTypes[] = {HAND_OPEN_BOTH, HAND_CLOSE_BOTH, HAND_OPEN_LEFT, HAND_CLOSE_LEFT, HAND_OPEN_RIGHT, HAND_CLOSE_RIGHT, HAND_NONE, STEP, LAND, JUMP, MOUNT_PET};
    static const char* TypeToString(AnimationActionEventTypes type) { return eventTypes[static_cast<int>(type)]; }

    /// Whether its sound is placed at the sender or heard alike everywhere.
    bool playPositional = true;
};

} // namespace Trevalon
