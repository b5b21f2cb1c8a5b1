/*
 * Simulates and draws particles without stepping them: a particle keeps only what was rolled at
 * its birth, and its place, turn, size and colour are worked out from its age when it is drawn.
 * `CatchUp` moves the clock, drops the expired and adds those that came due, so `Play`, `Draw` and
 * the other calls that depend on the present state run it first. `BirthsBetween` lists the due
 * times and `MakeParticle` rolls the values for each. `Bounds` is const and cannot catch up, so it
 * relies on `Reach`, an estimate from the settings.
 */
#include "engine/motion/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Painter.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float kSwayRadiansPerSecond = 2.5f;

/// What has become of a flight at some age, as factors of its first velocity and of gravity.
struct Flight {
    // The order of these members matters, as `travel` is computed from `velocityLeft` and `fall`
    // from `travel`. Each is the integral over age of the one before: with age 1 and drag 1 they
    // are 0.368, 0.632 and 0.368. Without drag they become 1, age and age² / 2, which also avoids
    // a division by zero.
    float velocityLeft;
    float travel;
    float fall;

    Flight(float age, float drag)
        : velocityLeft(std::exp(-drag * age)),
          travel(drag > 0 ? (1 - velocityLeft) / drag : age),
          fall(drag > 0 ? (age - travel) / drag : age * age / 2) {}
};

// Stops {1, 3, 0} at share 0.75 give place 1.5, so halfway from 3 to 0: 1.5. At share 1 `last` is
// already the final stop, and the `min` keeps its neighbour inside the list.
template <class T>
T OverLife(const std::vector<T>& stops, float share, T otherwise) {
    if (stops.empty()) return otherwise;
    const float place = Clamp01(share) * (stops.size() - 1);
    const size_t last = static_cast<size_t>(place);
    return Lerp(stops[last], stops[std::min(last + 1, stops.size() - 1)], place - last);
}

// Takes absolute values, since a negative speed or radius reaches just as far the other way.
float Largest(Vec2 range) { return std::max(std::abs(range.x), std::abs(range.y)); }

// Particles carry a single scale, so an unevenly scaled object counts with its longer axis.
float ScaleOf(const Affine& space) { return std::max(glm::length(space.xAxis), glm::length(space.yAxis)); }

} // namespace

REFLECT(ParticleEmitter, Renderer)
    .Field("sprite", &ParticleEmitter::sprite)
    .Field("sprites", &ParticleEmitter::sprites)
    .Field("additive", &ParticleEmitter::additive)
    .Field("playOnEnable", &ParticleEmitter::playOnEnable)
    .Field("delay", &ParticleEmitter::delay)
    .Field("duration", &ParticleEmitter::duration)
    .Field("loop", &ParticleEmitter::loop)
    .Field("prewarm", &ParticleEmitter::prewarm)
    .Field("burst", &ParticleEmitter::burst)
    .Field("rate", &ParticleEmitter::rate)
    .Field("maxParticles", &ParticleEmitter::maxParticles)
    .Field("worldSpace", &ParticleEmitter::worldSpace)
    .Field("area", &ParticleEmitter::area)
    .Field("radius", &ParticleEmitter::radius)
    .Field("direction", &ParticleEmitter::direction)
    .Field("spread", &ParticleEmitter::spread)
    .Field("lifetime", &ParticleEmitter::lifetime)
    .Field("speed", &ParticleEmitter::speed)
    .Field("gravity", &ParticleEmitter::gravity)
    .Field("drag", &ParticleEmitter::drag)
    .Field("sway", &ParticleEmitter::sway)
    .Field("size", &ParticleEmitter::size)
    .Field("rotation", &ParticleEmitter::rotation)
    .Field("spin", &ParticleEmitter::spin)
    .Field("alignToVelocity", &ParticleEmitter::alignToVelocity)
    .Field("color", &ParticleEmitter::color)
    .Field("colors", &ParticleEmitter::colors)
    .Field("sizeOverLife", &ParticleEmitter::sizeOverLife)
    .Field("colorOverLife", &ParticleEmitter::colorOverLife)
    .Field("simulationSpeed", &ParticleEmitter::m_simulationSpeed);

void ParticleEmitter::Play() {
    if (!IsActiveAndEnabled()) return;
    // Settles the time until now under the old run before `m_playedAt` is set.
    CatchUp();
    m_isEmitting = true;
    m_playedAt = m_clock;
    // Makes the next `CatchUp` see that much extra time. With delay 0.5, a longest lifetime of 2
    // and normal speed, the clock leaps 2.5 seconds and the births of the last 2 are filled in.
    if (prewarm) m_caughtUpAt -= delay + StartLifetime();
}

void ParticleEmitter::Stop() {
    CatchUp();
    m_isEmitting = false;
}

void ParticleEmitter::Clear() {
    // Without this, births due since the last drawing would still turn up after the clearing.
    CatchUp();
    m_particles.clear();
}

int ParticleEmitter::ParticleCount() {
    CatchUp();
    return static_cast<int>(m_particles.size());
}

void ParticleEmitter::SetSimulationSpeed(float simulationSpeed) {
    // The time passed so far must still count at the old speed.
    CatchUp();
    m_simulationSpeed = simulationSpeed;
}

Rect ParticleEmitter::Bounds() const {
    const Affine& toWorld = GetTransform()->LocalToWorld();
    Vec2 min = toWorld.origin, max = toWorld.origin;
    // In world space particles stay behind, so the rectangle stretches to the origin of the first
    // in the list, which belongs to the earliest batch still alive.
    if (worldSpace && !m_particles.empty()) {
        min = glm::min(min, m_particles.front().origin);
        max = glm::max(max, m_particles.front().origin);
    }
    const float reach = Reach() * ScaleOf(toWorld);
    return Rect::Between(min - reach, max + reach);
}

void ParticleEmitter::Draw(const Painter& painter) {
    CatchUp();
    const Painter inSpace = worldSpace ? painter.InWorldSpace() : painter;
    // All are drawn from the page that suits the largest, or the full and the half page would take turns as they
    // grow and shrink, and each turn would cost a draw call.
    float largest = 0;
    for (const Particle& particle : m_particles) largest = std::max(largest, WidthOf(particle));
    for (const Particle& particle : m_particles) DrawParticle(particle, inSpace, largest);
}

void ParticleEmitter::OnEnable() {
    Renderer::OnEnable();
    // Sets emitters with equal settings on different sequences of rolls.
    m_random += InstanceId();
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Renderer::OnDisable();
    // The clock is left behind here. The `CatchUp` in a later `Play` absorbs the time spent
    // switched off, and bears nothing for it because this flag is down.
    m_isEmitting = false;
    m_particles.clear();
}

void ParticleEmitter::CatchUp() {
    const double before = m_clock;
    m_clock += (Time::Now() - std::exchange(m_caughtUpAt, Time::Now())) * m_simulationSpeed;
    Affine space = GetTransform()->LocalToWorld();
    const Vec2 position = space.origin;
    const Vec2 lastPosition = std::exchange(m_caughtUpPosition, position);

    std::erase_if(m_particles,
                  [&](const Particle& particle) { return particle.bornAt + particle.lifetime <= m_clock; });
    // Clock and position are updated before this return, so a later `Play` does not spread its
    // births over the way moved in the meantime.
    if (!m_isEmitting) return;
    // Anything born longer ago than the longest lifetime is dead by now. After 60 unseen seconds
    // with lifetimes up to 2, only the last 2 seconds are worked through.
    for (const double bornAt : BirthsBetween(std::max(before, m_clock - StartLifetime()), m_clock)) {
        // Births over the limit are dropped, not postponed: the next range starts at the present
        // clock.
        if (std::ssize(m_particles) >= maxParticles) break;
        // Births are spread along the way that the object has come, but an effect begins where it was put.
        space.origin =
            bornAt == m_playedAt ? position : Lerp(lastPosition, position, (bornAt - before) / (m_clock - before));
        const Particle particle = MakeParticle(bornAt, worldSpace ? space : Affine());
        // The range allowed for the longest lifetime, but this one may have rolled a shorter one.
        if (bornAt + particle.lifetime > m_clock) m_particles.push_back(particle);
    }
    // Decided after the births, so the catch-up that passes the end still adds those due before
    // it.
    m_isEmitting = loop || m_clock <= m_playedAt + Duration();
}

std::vector<double> ParticleEmitter::BirthsBetween(double from, double to) const {
    const double start = m_playedAt + delay;
    std::vector<double> births;
    // Takes `from` but not `end`, so that adjoining ranges do not share a birth. With start 1,
    // period 0.5, from 1.7 and end 2.6, n begins at 2 and gives 2.0 and 2.5.
    const auto addEvery = [&](double period, int count, double end) {
        for (double n = std::max(0., std::ceil((from - start) / period)); start + n * period < end; ++n)
            births.insert(births.end(), count, start + n * period);
    };
    // A loop of zero length has no usable period, so it falls through to a single burst.
    if (loop && duration > 0) {
        addEvery(duration, burst, to);
    } else if (from <= start && start < to) {
        births.assign(burst, start);
    }
    // The rate runs on across laps. A single lap with rate 4 and duration 1 gives births at 0,
    // 0.25, 0.5 and 0.75 after the start.
    if (rate > 0) addEvery(1. / rate, 1, loop ? to : std::min(to, start + duration));
    return births;
}

ParticleEmitter::Particle ParticleEmitter::MakeParticle(double bornAt, const Affine& space) {
    const auto pick = [&](const auto& list, auto otherwise) {
        // The modulo keeps the index valid should rounding lift the roll to the size itself.
        return list.empty() ? otherwise : list[static_cast<size_t>(Roll({0, list.size()})) % list.size()];
    };
    // Direction 90 with spread 60 gives headings from 60 to 120 degrees.
    const float heading = glm::radians(direction + spread * Roll({-0.5f, 0.5f}));
    const Vec2 way(std::cos(heading), std::sin(heading));
    const Vec2 inArea{area.x * Roll({-0.5f, 0.5f}), area.y * Roll({-0.5f, 0.5f})};
    // Each roll advances `m_random`, and these initialisers run from top to bottom, so reordering
    // the fields changes which number each one gets.
    return {.bornAt = bornAt,
            .lifetime = Roll(lifetime),
            .origin = space.Point(inArea + way * Roll(radius)),
            .velocity = space.Vector(way * Roll(speed)),
            .scale = ScaleOf(space),
            .size = Roll(size),
            .rotation = Roll(rotation),
            .spin = Roll(spin),
            .swayPhase = glm::radians(Roll({0, 360})),
            .color = pick(colors, Color::White()),
            .sprite = pick(sprites, sprite)};
}

// A counter, scrambled: four bytes of state are all that an emitter needs.
float ParticleEmitter::Roll(Range range) {
    std::uint32_t bits = m_random += 0x9E3779B9;
    bits = (bits ^ bits >> 16) * 0x85EBCA6B;
    bits = (bits ^ bits >> 13) * 0xC2B2AE35;
    // The 24 bits kept fit a float exactly, so the factor runs from 0 to just below 1.
    return Lerp(range.x, range.y, std::ldexp(static_cast<float>(bits >> 8), -24));
}

// Adds up the extremes as if all pointed the same way. Sway counts twice because the difference of
// two sines can be 2. Speed 3 over lifetime 2 and size 1, with the rest zero, gives 6 + 2 = 8.
float ParticleEmitter::Reach() const {
    const Flight flight(StartLifetime(), drag);
    const float growth = sizeOverLife.empty() ? 1 : std::ranges::max(sizeOverLife);
    return glm::length(area) / 2 + Largest(radius) + Largest(speed) * flight.travel +
           glm::length(gravity) * flight.fall + 2 * sway + 2 * Largest(size) * growth;
}

float ParticleEmitter::WidthOf(const Particle& particle) const {
    const float share = static_cast<float>(m_clock - particle.bornAt) / particle.lifetime;
    return particle.size * particle.scale * OverLife(sizeOverLife, share, 1.f);
}

void ParticleEmitter::DrawParticle(const Particle& particle, const Painter& painter, float largestWidth) const {
    if (!particle.sprite) return;
    const float age = static_cast<float>(m_clock - particle.bornAt);
    const Flight flight(age, drag);
    // Scaled but not turned: in world space gravity and sway keep to the world's axes, however the
    // object is rotated.
    const Vec2 pull = gravity * particle.scale;
    Vec2 position = particle.origin + particle.velocity * flight.travel + pull * flight.fall;
    // Subtracting the sine of the phase makes the sway zero at birth, so particles do not jump
    // away from their origin.
    position.x += sway * particle.scale *
                  (std::sin(particle.swayPhase + age * kSwayRadiansPerSecond) - std::sin(particle.swayPhase));

    // The derivative of the position above, leaving out the sway.
    const Vec2 velocity = particle.velocity * flight.velocityLeft + pull * flight.travel;
    const float heading = alignToVelocity ? glm::degrees(std::atan2(velocity.y, velocity.x)) : 0;
    const float share = age / particle.lifetime;
    const float width = WidthOf(particle);
    const Rect rect = particle.sprite->Bounds();
    // A round one looks the same upright, where it costs the rasteriser less.
    const float turn = particle.sprite->round ? 0 : heading + particle.rotation + particle.spin * age;
    const Affine place = Affine::From(position, turn, Vec2(width / rect.width));

    const float pixelsPerSquareUnit = painter.PixelsPerUnit() * painter.PixelsPerUnit();
    // Times a squared width this gives pixels covered. A 2 by 1 sprite at 100 pixels per unit
    // gives 5000, so at width 0.2 it covers 200, or 20 by 10.
    const float areaPerSquareWidth = rect.height / rect.width * pixelsPerSquareUnit;
    // Shared by all calls to spare allocations, so it must be cleared before each particle.
    static Mesh shape;
    shape.Clear();
    // An upright one keeps its rectangle, as a picture does (see `Painter::Draw`); a turned one is no rectangle anyway.
    shape.AddShape(rect, turn == 0 ? std::span<const Vec2>() : particle.sprite->ShapeFor(width * width * areaPerSquareWidth));
    for (Mesh::Vertex& corner : shape.vertices) corner.position = place.Point(corner.position);
    painter.Draw(particle.sprite, shape, color * particle.color * OverLife(colorOverLife, share, Color::White()),
                 additive ? Blend::Additive : Blend::Alpha, largestWidth * largestWidth * areaPerSquareWidth);
}

} // namespace engine
