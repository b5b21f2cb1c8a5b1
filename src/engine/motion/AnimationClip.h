#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/motion/Curve.h"
#include "engine/reflect/Value.h"

namespace engine {

/// What a clip does to a bone, relative to how the bone rests: place and angle are added, the others multiply, and
/// `Active` takes the place of the bone's own switch.
struct BonePose {
    enum Channel { X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, Active, kChannelCount };
    /// The value of `Active` that leaves the switch as it rests.
    static constexpr float kAsAtRest = -1;

    std::array<float, kChannelCount> values{0, 0, 0, 1, 1, 1, 1, 1, 1, kAsAtRest};

    float& operator[](int channel) { return values[channel]; }
    float operator[](int channel) const { return values[channel]; }
    bool operator==(const BonePose&) const = default;
};

/// Keys for bones and calls on the way; docs/motion.md says how to write one. Times are shares of the clip's length.
struct AnimationClip {
    struct Track {
        /// Into the controller's list of bone names.
        int bone;
        BonePose::Channel channel;
        Curve curve;
    };
    struct Event {
        float time;
        std::string method;
        Value argument;
    };

    /// Adds the bones that it moves to `boneNames`. Throws when the clip is badly written.
    static AnimationClip Read(const Value& written, std::vector<std::string>& boneNames);

    float seconds = 1;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

} // namespace engine
