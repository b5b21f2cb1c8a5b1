#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/motion/Tween.h"

namespace engine {

/// What a `Tween` is a handle to. Every kind of value travels as four numbers.
struct TweenState {
    struct Child {
        float startsAt;
        std::shared_ptr<TweenState> tween;
    };
    enum class Callbacks { All, NoCompletion };

    /// Gives the start value, when there is no `from`.
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    Vec4 to{0};
    float seconds = 0;
    /// Takes the place of the way to `to`: the offset from the start value at each share of the time.
    std::function<Vec4(float)> swing;
    /// Those of a sequence, in order of starting.
    std::vector<Child> children;

    std::optional<Vec4> from;
    bool isRelative = false;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    bool isYoyo = false;
    bool isKept = false;
    bool inFixedStep = false;
    std::string id;
    Handle target;
    Tween::Callback onStart, onUpdate, onComplete;

    float waited = 0;
    float elapsed = 0;
    bool hasStarted = false;
    bool isComplete = false;
    bool isPlaying = true;
    bool isBackwards = false;
    bool isInSequence = false;
    bool isKilled = false;

    bool IsAlive() const { return !isKilled && (target.Id() == 0 || target); }
    /// Over all loops.
    float TotalSeconds() const;

    void Advance(float deltaSeconds);
    void Finish(Callbacks callbacks);
    void Rewind();

private:
    void Start();
    void GoTo(float time, Callbacks callbacks = Callbacks::All);
    void Show(Callbacks callbacks);
    void ShowChildren(float time, Callbacks callbacks);
};

} // namespace engine
