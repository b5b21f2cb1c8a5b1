#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/AnimationClip.h"

namespace engine {

/// The states of an animator, their clips and the ways between them; docs/motion.md says how to write one.
struct AnimatorController {
    struct Condition {
        enum class Test { True, False, Above, Below };
        int parameter;
        Test test;
        float threshold = 0;
    };
    struct Transition {
        int to;
        std::vector<Condition> conditions;
        /// The normalised time that the present state must have reached.
        float after = 0;
        float fadeSeconds = 0;
        /// Whether one that leads from any state may also lead from its own.
        bool restarts = false;

        bool IsOpen(std::span<const float> parameters, float normalizedTime) const;
    };
    struct State {
        std::string name;
        AnimationClip clip;
        float speed = 1;
        std::vector<Transition> transitions;
    };

    /// Throws when the controller is badly written.
    static AnimatorController Read(const Value& written);
    /// The same for the file at `path`, which is read once.
    static std::shared_ptr<const AnimatorController> Load(const std::string& path);

    std::optional<int> FindState(std::string_view name) const;
    std::optional<int> FindParameter(std::string_view name) const;

    /// An animator begins in the first.
    std::vector<State> states;
    /// Tried before those of the present state.
    std::vector<Transition> fromAnyState;
    std::vector<std::string> parameters;
    std::vector<std::string> boneNames;
};

using ControllerRef = std::shared_ptr<const AnimatorController>;

/// A template gives the path of a controller, or writes it in place.
template <>
struct ValueTraits<ControllerRef> : CustomTraits<AnimatorController> {
    static Value To(const ControllerRef& controller);
    static ControllerRef From(const Value& value);
};

} // namespace engine
