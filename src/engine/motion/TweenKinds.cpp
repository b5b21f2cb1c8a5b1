/*
 * Builds the tweens for single values, transforms, colours, shakes and text. A factory packs its
 * value into a Vec4 and fills a `TweenState` with a setter, an end value and, where the start is
 * read later, a getter. `LaunchFor` ties the state to an owner, while `Number` uses plain
 * `Launch`. Punches and shakes supply a `swing`, which `TweenState::Show` adds to the start value
 * in place of easing towards `to`.
 */
#include <cmath>
#include <numbers>

#include "engine/app/Random.h"
#include "engine/motion/Paint.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenState.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

// The callbacks here capture their target bare, which is safe because a tween dies with its target.

namespace engine {
namespace {

// `vibrato` counts swings per second: 10 over 0.25 seconds is 2.5, rounded to 3. At least one is
// kept, because `Punch` divides by the count.
int SwingCount(int vibrato, float seconds) { return std::max(1, static_cast<int>(std::lround(vibrato * seconds))); }

// Each whole step of `phase` is half a sine wave, so the swings alternate in sign.
std::function<Vec4(float)> Punch(Vec4 strength, int swings, float elasticity) {
    return [=](float share) {
        // The first swing is the quickest, which is what makes it a punch.
        const float phase = Eased(Ease::OutSine, share) * swings;
        // Each swing is lower than the one before: with four swings the heights are 1, 0.75, 0.5
        // and 0.25. The sine and the height both reach zero at the end, so the target returns to
        // its start value.
        const float wave = std::sin(phase * std::numbers::pi_v<float>) * (1 - std::floor(phase) / swings);
        // Only the swings to the far side are scaled by `elasticity`: at 0 the value never passes
        // behind its start, at 1 it swings back in full.
        return strength * (wave < 0 ? wave * Clamp01(elasticity) : wave);
    };
}

/// Where each letter begins; a tag belongs to the letter before it.
std::vector<size_t> LetterStarts(std::string_view text) {
    std::vector<size_t> starts;
    for (size_t at = 0; at < text.size(); ++at) {
        // A `<` that is never closed finds no `>` and counts as an ordinary letter.
        const size_t tagEnd = text[at] == '<' ? text.find('>', at) : text.npos;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so no start may fall on them.
        const bool continuesLetter = (text[at] & 0xC0) == 0x80;
        if (tagEnd != text.npos) {
            // The loop's own step then moves past the `>`. For `a<b>c` the starts are 0 and 4.
            at = tagEnd;
        } else if (!continuesLetter) {
            starts.push_back(at);
        }
    }
    return starts;
}

/// A tween of one of the vectors of a transform.
TweenState OfVector(Transform* target, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec3 to,
                    float seconds) {
    return {.get = [=] { return Vec4((target->*get)(), 0); },
            .set = [=](Vec4 value) { (target->*set)(value); },
            .to = {to, 0},
            .seconds = seconds};
}

} // namespace

Tween Tween::Number(float from, float to, float seconds, std::function<void(float)> set) {
    return Launch({.set = [set = std::move(set)](Vec4 value) { set(value.x); },
                   .to = Vec4(to),
                   .seconds = seconds,
                   .from = Vec4(from)});
}

// The field is captured by reference and must live as long as `owner`, so it is normally a member
// of it.
Tween Tween::Field(const Object* owner, float& field, float to, float seconds) {
    return LaunchFor(owner, {.get = [&field] { return Vec4(field); },
                             .set = [&field](Vec4 value) { field = value.x; },
                             .to = Vec4(to),
                             .seconds = seconds});
}

Tween Tween::After(float seconds, Callback callback) {
    return Sequence().AppendInterval(seconds).OnComplete(std::move(callback));
}

Tween Tween::Move(Transform* target, Vec3 to, float seconds) {
    return LaunchFor(target, OfVector(target, &Transform::Position, &Transform::SetPosition, to, seconds));
}

Tween Tween::LocalMove(Transform* target, Vec3 to, float seconds) {
    return LaunchFor(target, OfVector(target, &Transform::LocalPosition, &Transform::SetLocalPosition, to, seconds));
}

Tween Tween::Scale(Transform* target, Vec3 to, float seconds) {
    return LaunchFor(target, OfVector(target, &Transform::LocalScale, &Transform::SetLocalScale, to, seconds));
}

Tween Tween::AnchoredMove(RectTransform* target, Vec2 to, float seconds) {
    return LaunchFor(target, {.get = [=] { return Vec4(target->AnchoredPosition(), 0, 0); },
                              .set = [=](Vec4 value) { target->SetAnchoredPosition(value); },
                              .to = {to, 0, 0},
                              .seconds = seconds});
}

// The angle is mixed as a plain number, not by the shortest way: from 350 to 10 it turns back
// through 180.
Tween Tween::Rotate(Transform* target, float to, float seconds) {
    return LaunchFor(target, {.get = [=] { return Vec4(target->LocalRotation()); },
                              .set = [=](Vec4 value) { target->SetLocalRotation(value.x); },
                              .to = Vec4(to),
                              .seconds = seconds});
}

Tween Tween::Tint(Component* target, Color to, float seconds) {
    return LaunchFor(target, {.get = [=] { return Paint::ToVector(Paint::Get(*target)); },
                              .set = [=](Vec4 value) { Paint::Set(*target, Paint::ToColor(value)); },
                              .to = Paint::ToVector(to),
                              .seconds = seconds});
}

Tween Tween::Fade(Component* target, float to, float seconds) {
    // The setter reads the colour anew each time, so changes made to the other channels meanwhile
    // are kept.
    return LaunchFor(target, {.get = [=] { return Vec4(Paint::Get(*target).a); },
                              .set = [=](Vec4 value) { Paint::Set(*target, Paint::Get(*target).WithAlpha(value.x)); },
                              .to = Vec4(to),
                              .seconds = seconds});
}

Tween Tween::PunchScale(Transform* target, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // `Scale` only lends its getter, setter and target here; its end value is ignored once `swing`
    // is set.
    const Tween tween = Scale(target, {}, seconds);
    if (tween) tween.State()->swing = Punch({punch, 0}, SwingCount(vibrato, seconds), elasticity);
    return tween;
}

Tween Tween::PunchRotation(Transform* target, float degrees, float seconds, int vibrato, float elasticity) {
    const Tween tween = Rotate(target, 0, seconds);
    if (tween) tween.State()->swing = Punch(Vec4(degrees), SwingCount(vibrato, seconds), elasticity);
    return tween;
}

// There is neither a getter nor a `from`, so the start value is zero and the field receives the
// bare offset, overwriting what it held.
Tween Tween::Shake(const Object* owner, Vec3& field, float seconds, float strength, int vibrato, float randomness) {
    const int count = SwingCount(vibrato, seconds);
    std::vector<Vec2> stops{{0, 0}};
    float degrees = Random::Range(0.f, 360.f);
    for (int i = 0; i < count; ++i) {
        // Half a turn plus some chance throws each stop to roughly the opposite side of the last
        // one.
        degrees += 180 + Random::Range(-randomness, randomness);
        // The reach shrinks evenly: with a count of 4 it is 1, 0.75, 0.5 and 0.25 of `strength`,
        // and the stop added after the loop brings it to rest.
        const float reach = strength * (count - i) / count;
        stops.push_back(Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))) * reach);
    }
    stops.emplace_back(0, 0);

    const auto swing = [stops = std::move(stops)](float share) {
        const float place = share * (stops.size() - 1);
        // At a share of 1 `place` is the last index, so it is held one lower to keep `last + 1` in
        // range. With six stops, 0.5 lies halfway between stops 2 and 3.
        const size_t last = std::min(static_cast<size_t>(place), stops.size() - 2);
        return Vec4(Lerp(stops[last], stops[last + 1], Eased(Ease::InOutSine, place - last)), 0, 0);
    };
    return LaunchFor(owner, {.set = [&field](Vec4 value) { field = value; }, .seconds = seconds, .swing = swing});
}

Tween Tween::Reveal(Label* target, std::string text, float seconds) {
    const auto show = [target, text, starts = LetterStarts(text)](Vec4 share) {
        const size_t shown = static_cast<size_t>(Clamp01(share.x) * starts.size());
        // The tag goes in before the first hidden letter, so the label holds the whole text
        // throughout. When all letters are shown, or there are none, no start is looked up.
        target->SetText(shown == starts.size() ? text : std::string(text).insert(starts[shown], "<alpha=#00>"));
    };
    return LaunchFor(target, {.set = show, .to = Vec4(1), .seconds = seconds, .from = Vec4(0)}).Restart();
}

} // namespace engine
