#pragma once

#include <string>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace engine {

/// A kept tween of its own object, written in a template:
///
///     TweenAnimation { kind = "Scale", to = 1.1, seconds = 0.5, ease = "InOutSine", loops = -1, yoyo = true }
///     TweenAnimation { kind = "Fade", from = 0, to = 1, id = "fadeOut", autoPlay = false }
///
/// `Tween::Of(object)` and `Tween::WithId` find it from its creation on, also while the object is inactive.
class TweenAnimation : public Component {
public:
    enum class Kind { Move, AnchoredMove, Scale, Rotate, Tint, Fade, PunchScale, PunchRotation };

    Kind kind = Kind::Scale;
    /// A number, a vector or a colour, as the kind needs. `Move` is local. For a punch, `to` is its strength.
    Value from, to;
    bool relative = false;
    float seconds = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    bool yoyo = false;
    int vibrato = 10;
    float elasticity = 1;
    std::string id;
    /// Restarts each time the component is switched on, and rests while it is off.
    bool autoPlay = true;

    /// Made anew if somebody killed it.
    Tween GetTween();
    /// Starts it, or starts it again when it has run to its end.
    void Play();
    void Restart() { GetTween().Restart(); }

private:
    void OnCreate() override { GetTween(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { m_tween.Kill(); }

    Tween MakeTween() const;
    Vec4 Read(const Value& value) const;

    Tween m_tween;
};

} // namespace engine
