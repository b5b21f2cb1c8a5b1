#pragma once

#include "engine/physics/Figure.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

/// Moves an upright capsule among solids the way a runner expects: the sideways and the vertical part of a move are
/// made one after the other, so a slope costs no speed and the press of gravity never slides it off one.
class CapsuleMover {
public:
    struct Body {
        float radius = 0;
        float height = 0;
        /// The steepest ground that carries it, in degrees.
        float slopeLimit = 0;
        /// The highest ledge that it walks up; less than the radius.
        float stepOffset = 0;
    };
    struct Result {
        Vec2 feet{};
        bool grounded = false;
        bool touchedAbove = false;
    };
    /// Lists the solids that may reach into an area.
    using SolidQuery = std::function<std::vector<const Figure*>(const Rect& area)>;

    /// `feet` is the capsule's lowest point. One that `wasGrounded` follows the ground downhill unless it moves up.
    static Result Move(const Body& body, const SolidQuery& solids, Vec2 feet, Vec2 offset, bool wasGrounded);

private:
    struct Wall {
        Edge edge;
        /// How far the capsule's spine keeps from the edge.
        float clearance;
        bool walkable;
    };
    struct Contact {
        float share;
        Vec2 point;
        Vec2 normal;
    };

    CapsuleMover(const Body& body, const SolidQuery& solids, Vec2 feet);

    void GatherWalls(float reach);
    Edge Spine(Vec2 feet) const;
    bool IsBuried(Vec2 feet) const;
    /// The shortest way out of the wall that the capsule is deepest in, if it is in any.
    std::optional<Vec2> WayOut(Vec2 feet) const;
    bool PushOut();
    void Escape();

    std::optional<Contact> FirstTouch(const Wall& wall, Vec2 offset, float clearance) const;
    std::optional<Contact> Sweep(Vec2 offset) const;
    std::optional<Contact> Advance(Vec2 offset);
    bool IsLedge(const Contact& contact) const;
    bool Carries(const Contact& contact) const;

    void Rise(float height);
    void Run(float distance);
    void Fall(float depth);
    void Settle(float depth);

    const Body& m_body;
    const SolidQuery& m_query;
    const float m_walkableNormalY;
    /// Walls and feet are kept relative to this point, so precision does not fade along a level.
    Vec2 m_origin;
    Vec2 m_feet{};
    std::vector<const Figure*> m_solids;
    std::vector<Wall> m_walls;
    Result m_result;
};

} // namespace engine
