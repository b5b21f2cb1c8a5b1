/*
 * Builds a tween from a component's reflected settings and runs it as the component is switched on
 * and off. `GetTween` makes it when first needed, and later plays and restarts reuse it.
 * `MakeTween` chooses the factory by `kind`, and `Read` turns the stored values into the vectors
 * that tweens work with.
 */
#include "engine/motion/TweenAnimation.h"

#include "engine/app/Log.h"
#include "engine/motion/Paint.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace engine {

using TweenKind = TweenAnimation::Kind;
REFLECT_ENUM(TweenKind, {"Move", TweenKind::Move}, {"AnchoredMove", TweenKind::AnchoredMove},
             {"Scale", TweenKind::Scale}, {"Rotate", TweenKind::Rotate}, {"Tint", TweenKind::Tint},
             {"Fade", TweenKind::Fade}, {"PunchScale", TweenKind::PunchScale},
             {"PunchRotation", TweenKind::PunchRotation});

REFLECT(TweenAnimation, Component)
    .Field("kind", &TweenAnimation::kind)
    .Field("from", &TweenAnimation::from)
    .Field("to", &TweenAnimation::to)
    .Field("relative", &TweenAnimation::relative)
    .Field("seconds", &TweenAnimation::seconds)
    .Field("delay", &TweenAnimation::delay)
    .Field("ease", &TweenAnimation::ease)
    .Field("loops", &TweenAnimation::loops)
    .Field("yoyo", &TweenAnimation::yoyo)
    .Field("vibrato", &TweenAnimation::vibrato)
    .Field("elasticity", &TweenAnimation::elasticity)
    .Field("id", &TweenAnimation::id)
    .Field("autoPlay", &TweenAnimation::autoPlay);

Tween TweenAnimation::GetTween() {
    // While the tween lives, changed settings do not reach it; they are read again only once it
    // has died.
    if (m_tween) return m_tween;
    // Kept, so that completing does not end it, and paused, so that making it does not start it.
    m_tween = MakeTween().Target(GetObject()).Id(id).Delay(delay).SetEase(ease).Loops(loops).Keep().Pause();
    // The handle is empty when `kind` finds no component to act on, such as `AnchoredMove` without
    // a `RectTransform`.
    if (!m_tween) Log::Fault("Nothing to tween on " + GetObject()->Path());
    if (yoyo) m_tween.Yoyo(loops);
    if (relative) m_tween.Relative();
    // Without `from` the tween starts at the value it finds.
    if (!from.IsNil()) m_tween.From(Read(from));
    return m_tween;
}

void TweenAnimation::Play() {
    // `Play` leaves a completed tween standing, so one that still does not play afterwards is
    // begun anew.
    if (!GetTween().Play().IsPlaying()) Restart();
}

void TweenAnimation::OnEnable() {
    if (autoPlay) Restart();
}

void TweenAnimation::OnDisable() {
    // Uses the member, not `GetTween`, so that switching off does not create a tween.
    if (autoPlay) m_tween.Pause();
}

Tween TweenAnimation::MakeTween() const {
    const Vec4 end = Read(to);
    switch (kind) {
        case Kind::Move: return Tween::LocalMove(GetTransform(), end, seconds);
        case Kind::AnchoredMove: return Tween::AnchoredMove(GetComponent<RectTransform>(), end, seconds);
        case Kind::Scale: return Tween::Scale(GetTransform(), end, seconds);
        case Kind::Rotate: return Tween::Rotate(GetTransform(), end.x, seconds);
        case Kind::Tint: return Tween::Tint(Paint::FindColored(*GetObject()), to.ToColor(), seconds);
        case Kind::Fade: return Tween::Fade(Paint::FindFadable(*GetObject()), end.x, seconds);
        case Kind::PunchScale: return Tween::PunchScale(GetTransform(), end, seconds, vibrato, elasticity);
        case Kind::PunchRotation: return Tween::PunchRotation(GetTransform(), end.x, seconds, vibrato, elasticity);
    }
    return {};
}

// Depends on `kind`: a tint uses all four numbers as a colour, the others three with a zero behind
// them.
Vec4 TweenAnimation::Read(const Value& value) const {
    return kind == Kind::Tint ? Paint::ToVector(value.ToColor()) : Vec4(value.ToVector(), 0);
}

} // namespace engine
