/*
 * Reads controllers from tables or files and tells whether a transition may be taken. Names become
 * positions on reading: conditions point into `parameters`, transitions into `states` and tracks
 * into `boneNames`, so the order of these lists must not change afterwards. Read lists the names
 * of all states before it reads a transition, which may therefore lead to a state written further
 * down.
 */
#include "engine/motion/AnimatorController.h"

#include <map>
#include <sstream>

#include "engine/motion/WrittenTable.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

using Condition = AnimatorController::Condition;
using Transition = AnimatorController::Transition;

constexpr float kDefaultFadeSeconds = 0.1f;

/// Reads "a and not b and c > 0.5".
std::vector<Condition> ReadConditions(const std::string& text, std::vector<std::string>& parameters) {
    // Words are parted by spaces, so "c>0.5" is one word and is refused below for the sign in it.
    std::istringstream stream(text);
    const auto next = [&] {
        std::string word;
        stream >> word;
        return word;
    };
    std::vector<Condition> conditions;
    for (std::string word = next(); !word.empty(); word = next()) {
        const bool negated = word == "not";
        Condition condition{IndexAdding(parameters, negated ? next() : word),
                            negated ? Condition::Test::False : Condition::Test::True};
        word = next();
        // If no number follows the sign, or the test is negated, the sign stays in `word` and is
        // refused below, as it is not "and".
        if (!negated && (word == ">" || word == "<") && stream >> condition.threshold) {
            condition.test = word == ">" ? Condition::Test::Above : Condition::Test::Below;
            word = next();
        }
        const bool isName = parameters[condition.parameter].find_first_of("<>=!~") == std::string::npos;
        if (!isName || (!word.empty() && word != "and")) throw ValueError("cannot read the condition \"" + text + "\"");
        conditions.push_back(condition);
    }
    return conditions;
}

std::vector<Transition> ReadTransitions(const Value& list, AnimatorController& controller) {
    std::vector<Transition> transitions;
    for (const Value& written : list.As<Table>().items) {
        CheckKeys(written, {"to", "when", "after", "fade", "restart"});
        const std::optional<int> to = controller.FindState(written["to"].Text());
        if (!to) throw ValueError("no state \"" + written["to"].Text() + "\"");
        // Without a "when", "after" falls back to 1, so the transition waits until the clip has
        // played through once. With one it falls back to 0 and the conditions decide alone.
        transitions.push_back({*to, ReadConditions(written["when"].As<std::string>(), controller.parameters),
                               Field(written, "after", written["when"].IsNil() ? 1 : 0),
                               Field(written, "fade", kDefaultFadeSeconds), written["restart"].IsTruthy()});
    }
    return transitions;
}

// Both comparisons are strict: at a threshold of 0.5, the value 0.5 is neither Above nor Below.
// True takes in any value but 0.
bool Holds(const Condition& condition, float value) {
    switch (condition.test) {
        case Condition::Test::True: return value != 0;
        case Condition::Test::False: return value == 0;
        case Condition::Test::Above: return value > condition.threshold;
        case Condition::Test::Below: return value < condition.threshold;
    }
    return false;
}

} // namespace

// `parameters` must be as long as the controller's list, which Animator sees to before it asks.
// Time counts on past 1, so an `after` of 2 waits for two rounds. With no conditions, time alone
// decides.
bool AnimatorController::Transition::IsOpen(std::span<const float> parameters, float normalizedTime) const {
    return normalizedTime >= after && std::ranges::all_of(conditions, [&](const Condition& condition) {
               return Holds(condition, parameters[condition.parameter]);
           });
}

AnimatorController AnimatorController::Read(const Value& written) {
    CheckKeys(written, {"states", "any"});
    AnimatorController controller;
    const std::vector<Table::Entry> states = written["states"].As<Table>().entries;
    // Animator starts in state 0 and goes back to it when switched off, so there must be one.
    if (states.empty()) throw ValueError("a controller needs a state");
    for (const Table::Entry& state : states) controller.states.push_back({state.key.Text()});

    for (size_t i = 0; i < states.size(); ++i) {
        State& state = controller.states[i];
        const Value& fields = states[i].value;
        Within(state.name, [&] {
            CheckKeys(fields, {"clip", "speed"});
            const Value clip = fields["clip"].IsText() ? Assets::Evaluate(fields["clip"].Text()) : fields["clip"];
            // A state without a clip keeps the default one, 1 second long with no tracks, which
            // shows the bones at rest.
            if (!clip.IsNil()) state.clip = AnimationClip::Read(clip, controller.boneNames);
            state.speed = Field(fields, "speed", 1);
            // The transitions are the items of the state's own table, beside the named "clip" and
            // "speed".
            state.transitions = ReadTransitions(fields, controller);
        });
    }
    controller.fromAnyState = ReadTransitions(written["any"], controller);
    return controller;
}

ControllerRef AnimatorController::Load(const std::string& path) {
    static std::map<std::string, ControllerRef> loaded;
    // If reading throws, the entry stays null and the next call for this path tries again.
    ControllerRef& controller = loaded[path];
    if (!controller)
        Within(path, [&] { controller = std::make_shared<AnimatorController>(Read(Assets::Evaluate(path))); });
    return controller;
}

std::optional<int> AnimatorController::FindState(std::string_view name) const {
    constexpr std::string_view kLayerPrefix = "Base Layer.";
    if (name.starts_with(kLayerPrefix)) name.remove_prefix(kLayerPrefix.size());
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? std::nullopt : std::optional<int>(found - states.begin());
}

std::optional<int> AnimatorController::FindParameter(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name);
    return found == parameters.end() ? std::nullopt : std::optional<int>(found - parameters.begin());
}

Value ValueTraits<ControllerRef>::To(const ControllerRef& controller) {
    return ToValue(std::const_pointer_cast<AnimatorController>(controller));
}

// A path leads to the shared controller, a table to a new one on each call, and anything else must
// already hold a controller.
ControllerRef ValueTraits<ControllerRef>::From(const Value& value) {
    if (value.IsText()) return AnimatorController::Load(value.Text());
    if (value.IsTable()) return std::make_shared<AnimatorController>(AnimatorController::Read(value));
    return value.As<std::shared_ptr<AnimatorController>>();
}

} // namespace engine
