#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Throws out sprites that fly, turn and fade. Lengths are in the object's own units, so an effect scales with it.
/// A particle's whole flight follows from its birth, and the emitter only catches up when it is drawn or asked, so one
/// that nobody sees costs nothing. Switching it off clears it.
class ParticleEmitter : public Renderer {
public:
    /// Each particle draws its own number from x to y; a template may write one number for both.
    using Range = Vec2;

    const Sprite* sprite = nullptr;
    /// In place of `sprite`: each particle takes one of these.
    std::vector<const Sprite*> sprites;
    bool additive = false;

    bool playOnEnable = true;
    float delay = 0;
    /// How long it emits, or how long one lap of a loop is.
    float duration = 1;
    bool loop = false;
    /// Begins as if it had been running for a while.
    bool prewarm = false;
    /// Particles at the start of each lap, and per second.
    int burst = 0;
    float rate = 0;
    int maxParticles = 500;
    /// Particles stay behind when the object moves on.
    bool worldSpace = false;

    /// They are born in a box of this size around the object, moved on by `radius` in the direction that they take.
    Vec2 area{0};
    Range radius{0};
    /// The middle and the whole width of the fan of directions, in degrees; 90 is up.
    float direction = 90;
    float spread = 360;
    Range lifetime{1};
    Range speed{0};
    Vec2 gravity{0};
    /// How quickly the air takes speed away: after 1 / `drag` seconds about a third is left.
    float drag = 0;
    /// How far a particle drifts from side to side, like a leaf.
    float sway = 0;

    /// The width; the height follows the sprite.
    Range size{1};
    /// In degrees, and degrees per second.
    Range rotation{0};
    Range spin{0};
    /// Turns the sprite's right side to where it flies.
    bool alignToVelocity = false;
    Color color;
    /// Each particle takes one of these, on top of `color`.
    std::vector<Color> colors;
    /// Factors at evenly spaced ages.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;

    /// Starts from the beginning; living particles fly on.
    void Play();
    /// Emits no more; living particles fly on.
    void Stop();
    void Clear();
    int ParticleCount();

    /// When the last particle of a single lap is born, and the longest that one lives.
    float Duration() const { return delay + duration; }
    float StartLifetime() const { return std::max(lifetime.x, lifetime.y); }
    void SetSimulationSpeed(float simulationSpeed);

    Rect Bounds() const override;
    void Draw(const Painter& painter) override;

private:
    friend struct ParticleEmitterReflection;
    struct Particle {
        double bornAt;
        float lifetime;
        Vec2 origin;
        Vec2 velocity;
        /// The object's scale at its birth, for a particle in world space.
        float scale;
        float size;
        float rotation;
        float spin;
        float swayPhase;
        Color color;
        const Sprite* sprite;
    };

    void OnEnable() override;
    void OnDisable() override;

    void CatchUp();
    /// When particles are due from `from` until before `to`, on the emitter's clock.
    std::vector<double> BirthsBetween(double from, double to) const;
    Particle MakeParticle(double bornAt, const Affine& space);
    float Roll(Range range);
    /// How far from the object a particle can show.
    float Reach() const;
    float WidthOf(const Particle& particle) const;
    void DrawParticle(const Particle& particle, const Painter& painter, float largestWidth) const;

    float m_simulationSpeed = 1;
    bool m_isEmitting = false;
    double m_clock = 0;
    double m_playedAt = 0;
    double m_caughtUpAt = 0;
    Vec2 m_caughtUpPosition{0};
    std::vector<Particle> m_particles;
    /// Its own, so that what is drawn has no bearing on the game's chances.
    std::uint32_t m_random = 0;
};

} // namespace engine
