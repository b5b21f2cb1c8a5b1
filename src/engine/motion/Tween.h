#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/Math.h"
#include "engine/motion/Ease.h"
#include "engine/reflect/Object.h"
#include "engine/scene/Routine.h"

namespace engine {

class Component;
class Label;
class RectTransform;
class Transform;
class TweenGroup;
struct TweenState;

/// A change over time, and a handle to it:
///
///     Tween::Fade(m_hint, 0, 0.5f).Delay(1).OnComplete(Bind(&Panel::HideHint));
///
/// A tween plays from the moment it is made, eased by `OutQuad`, and reads its start value when its delay is over. It
/// dies when it completes, unless kept, and with its target; it goes on while the target is merely inactive.
/// A dead or empty handle tests false and absorbs every call. A null target gives such a handle.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int kForever = -1;

    Tween() = default;

    /// Hands each value to `set`. Give it a `Target`, or `Bind` the callback, when `set` reaches into an object.
    static Tween Number(float from, float to, float seconds, std::function<void(float)> set);
    /// Changes a member of `owner` from the value that it has.
    static Tween Field(const Object* owner, float& field, float to, float seconds);
    /// Calls back after a while.
    static Tween After(float seconds, Callback callback);

    static Tween Move(Transform* target, Vec3 to, float seconds);
    static Tween LocalMove(Transform* target, Vec3 to, float seconds);
    static Tween AnchoredMove(RectTransform* target, Vec2 to, float seconds);
    static Tween Scale(Transform* target, Vec3 to, float seconds);
    /// To a local angle in degrees, by way of every angle between: 720 is two turns.
    static Tween Rotate(Transform* target, float to, float seconds);
    /// For a sprite renderer, an image, a label or (`Fade` only) a canvas group.
    static Tween Tint(Component* target, Color to, float seconds);
    static Tween Fade(Component* target, float to, float seconds);

    /// Swings out by `punch` and back, `vibrato` times a second and ever less. `elasticity` from 0 to 1 is how far it
    /// swings to the other side.
    static Tween PunchScale(Transform* target, Vec3 punch, float seconds, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Transform* target, float degrees, float seconds, int vibrato = 10, float elasticity = 1);
    /// Jolts a member of `owner` about zero in the plane, `vibrato` times a second and ever less. Each jolt goes
    /// against the last one, give or take `randomness` degrees.
    static Tween Shake(const Object* owner, Vec3& field, float seconds, float strength, int vibrato = 10,
                       float randomness = 90);
    /// Shows `text` letter by letter. The rest is there but invisible, so lines never wrap anew; tags take no time.
    static Tween Reveal(Label* target, std::string text, float seconds);

    /// An empty timeline. A tween that is put on it obeys only the sequence from then on.
    static Tween Sequence();
    Tween Append(const Tween& tween) const;
    Tween AppendInterval(float seconds) const;
    Tween Insert(float atSeconds, const Tween& tween) const;

    Tween Delay(float seconds) const;
    Tween SetEase(Ease ease) const;
    Tween Linear() const { return SetEase(Ease::Linear); }
    /// Runs `count` times in all, or `kForever`. In a yoyo every second run goes back.
    Tween Loops(int count) const;
    Tween Yoyo(int count) const;
    /// Starts from this value instead of the one it finds. A number is its x; a colour is r, g, b, a.
    Tween From(Vec4 value) const;
    /// The end value counts from the start value.
    Tween Relative() const;
    /// Lives on after completing, to be restarted or played backwards.
    Tween Keep() const;
    /// Advances in the fixed step instead of once a frame.
    Tween FixedStep() const;
    Tween Id(std::string id) const;
    /// What it dies with and is found by.
    Tween Target(const Object* target) const;
    /// When the first delay is over.
    Tween OnStart(Callback callback) const;
    /// After each new value.
    Tween OnUpdate(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    /// Goes on from where it is, in the direction it had.
    Tween Play() const;
    Tween Pause() const;
    /// Goes back to the start value and plays forwards, after its delay.
    Tween Restart() const;
    /// Runs from where it is to its start, and pauses there.
    Tween PlayBackwards() const;
    /// Heads for a new end from the present value, arriving in `seconds`. `Elapsed` starts again.
    Tween Retarget(Vec3 to, float seconds) const;
    /// Jumps to where it is heading and calls back. An endless tween is left as it is.
    Tween Complete() const;
    /// Ends it where it is, without calling back.
    void Kill() const;

    explicit operator bool() const;
    /// Also during its delay.
    bool IsPlaying() const;
    /// Seconds played, over all loops and without the delay.
    float Elapsed() const;
    /// For a routine: `co_await tween.Finished();` ends when it completes or dies.
    Wait Finished() const;

    /// The tweens of a component, or of a scene object and all of its components.
    static TweenGroup Of(const Object* target);
    static TweenGroup WithId(std::string_view id);
    /// Brings every playing tween to its end, without completion callbacks.
    static void CompleteAll();
    /// The tweens playing now; those made later are not among them.
    static TweenGroup Playing();

private:
    friend class TweenGroup;
    explicit Tween(std::weak_ptr<TweenState> state) : m_state(std::move(state)) {}

    static Tween Launch(TweenState state);
    static Tween LaunchFor(const Object* target, TweenState state);
    static TweenGroup Matching(const std::function<bool(const TweenState&)>& matches);
    /// Null when dead.
    std::shared_ptr<TweenState> State() const;
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> m_state;
};

/// The tweens that a search found: `Tween::Of(panel).WithId("show").Restart();`
class TweenGroup {
public:
    TweenGroup WithId(std::string_view id) const;

    void Play() const;
    void Pause() const;
    void Restart() const;
    void Complete() const;
    void Kill() const;
    void CompleteAndKill() const;
    /// Brings each that still plays to its end, without completion callbacks.
    void Settle() const;

    bool IsEmpty() const { return m_tweens.empty(); }

private:
    friend class Tween;
    std::vector<Tween> m_tweens;
};

} // namespace engine
