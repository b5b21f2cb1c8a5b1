#include "engine/physics/CapsuleMover.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// The gap kept between the capsule and what it rests against.
constexpr float kSkin = 0.01f;
/// How far into the skin a surface may reach without blocking: this is what lets the capsule glide over seams.
constexpr float kSlop = 0.004f;
constexpr float kNegligible = 1e-4f;
/// Ground this close under the feet carries them.
constexpr float kGroundReach = 0.02f;
/// What faces down more squarely than this is a ceiling; anything steeper lets a rising capsule slip by.
constexpr float kCeilingNormalY = -0.7f;
constexpr int kMaxSlides = 8;
constexpr int kMaxSweepSteps = 16;
constexpr float kEscapeStride = 0.25f;
constexpr float kEscapeSideways = 4;
constexpr float kEscapeUp = 100;

/// The move along a surface that covers the same vertical distance.
Vec2 AlongWall(float height, Vec2 normal) { return {-height * normal.y / normal.x, height}; }

/// The move along a surface that covers the same horizontal distance.
Vec2 AlongFloor(float distance, Vec2 normal) { return {distance, -distance * normal.x / normal.y}; }

} // namespace

CapsuleMover::Result CapsuleMover::Move(const Body& body, const SolidQuery& solids, Vec2 feet, Vec2 offset,
                                        bool wasGrounded) {
    const float slopeDrop = std::abs(offset.x) * std::tan(glm::radians(body.slopeLimit));
    const float reach = 2 * (std::abs(offset.x) + std::abs(offset.y) + slopeDrop + body.radius);

    CapsuleMover mover(body, solids, feet);
    mover.GatherWalls(reach);
    if (!mover.PushOut()) {
        mover.Escape();
        mover.GatherWalls(reach);
    }

    if (offset.y > 0) mover.Rise(offset.y);
    const float heightBeforeRun = mover.m_feet.y;
    mover.Run(offset.x);
    const float climbed = std::max(0.f, mover.m_feet.y - heightBeforeRun);
    if (offset.y < 0) mover.Fall(-offset.y);
    const bool followsGround = wasGrounded && offset.y <= 0;
    if (!mover.m_result.grounded) mover.Settle(kGroundReach + (followsGround ? slopeDrop + climbed : 0));

    mover.m_result.feet = mover.m_origin + mover.m_feet;
    return mover.m_result;
}

CapsuleMover::CapsuleMover(const Body& body, const SolidQuery& solids, Vec2 feet)
    : m_body(body),
      m_query(solids),
      m_walkableNormalY(std::cos(glm::radians(body.slopeLimit)) - kNegligible),
      m_origin(feet) {}

void CapsuleMover::GatherWalls(float reach) {
    m_origin += std::exchange(m_feet, Vec2(0));
    const Rect area = Expanded({m_origin.x, m_origin.y, 0, m_body.height}, m_body.radius + kSkin + reach);
    m_solids = m_query(area);
    m_walls.clear();
    for (const Figure* solid : m_solids) {
        const Rect near = Expanded(area, solid->Radius());
        for (const Edge& edge : solid->Edges()) {
            if (!near.Overlaps(edge.Bounds())) continue;
            m_walls.push_back({{edge.from - m_origin, edge.to - m_origin},
                               m_body.radius + solid->Radius() + kSkin,
                               solid->IsPolygon() && edge.Normal().y >= m_walkableNormalY});
        }
    }
}

Edge CapsuleMover::Spine(Vec2 feet) const {
    return {feet + Vec2(0, m_body.radius), feet + Vec2(0, m_body.height - m_body.radius)};
}

bool CapsuleMover::IsBuried(Vec2 feet) const {
    const Vec2 inner = m_origin + Spine(feet).from;
    return std::ranges::any_of(m_solids, [&](const Figure* solid) { return solid->Contains(inner); });
}

std::optional<Vec2> CapsuleMover::WayOut(Vec2 feet) const {
    std::optional<Vec2> way;
    float deepest = 2 * kSlop;
    for (const Wall& wall : m_walls) {
        const Separation apart = Separate(Spine(feet), wall.edge);
        const float depth = wall.clearance - apart.distance;
        if (depth <= deepest) continue;
        deepest = depth;
        way = apart.normal.y >= m_walkableNormalY ? Vec2(0, depth / apart.normal.y) : apart.normal * depth;
    }
    return way;
}

bool CapsuleMover::PushOut() {
    Vec2 feet = m_feet;
    for (int i = 0; i < kMaxSlides && !IsBuried(feet); ++i) {
        const std::optional<Vec2> way = WayOut(feet);
        if (!way) {
            m_feet = feet;
            return true;
        }
        feet += *way;
    }
    return false;
}

// Deep inside a solid, or squeezed between two, there is no surface to follow out: the nearest free place is tried for.
void CapsuleMover::Escape() {
    const Vec2 trapped = m_origin;
    for (float distance = kEscapeStride; distance <= kEscapeUp; distance += kEscapeStride) {
        for (const Vec2& direction : {Vec2(0, 1), Vec2(-1, 0), Vec2(1, 0)}) {
            if (direction.x != 0 && distance > kEscapeSideways) break;
            m_origin = trapped + direction * distance;
            GatherWalls(0);
            if (!IsBuried(m_feet) && !WayOut(m_feet)) return;
        }
    }
    m_origin = trapped;
}

// The distance between two edges is convex in time, so stepping to where its tangent meets the clearance never
// overshoots, and once it stops shrinking it never shrinks again.
std::optional<CapsuleMover::Contact> CapsuleMover::FirstTouch(const Wall& wall, Vec2 offset, float clearance) const {
    const float grazing = kNegligible * glm::length(offset);
    float share = 0;
    for (int step = 0;; ++step) {
        const Separation apart = Separate(Spine(m_feet + offset * share), wall.edge);
        const float approach = -glm::dot(offset, apart.normal);
        if (approach <= grazing) return {};
        const float gap = apart.distance - clearance;
        if (gap < kNegligible || step == kMaxSweepSteps) return Contact{share, apart.point, apart.normal};
        share += gap / approach;
        if (share > 1) return {};
    }
}

std::optional<CapsuleMover::Contact> CapsuleMover::Sweep(Vec2 offset) const {
    const Vec2 end = m_feet + offset;
    const Rect swept = Rect::Between(glm::min(m_feet, end), glm::max(m_feet, end) + Vec2(0, m_body.height));
    std::optional<Contact> first;
    for (const Wall& wall : m_walls) {
        if (!Expanded(swept, wall.clearance).Overlaps(wall.edge.Bounds())) continue;
        if (!FirstTouch(wall, offset, wall.clearance - kSlop)) continue;
        const std::optional<Contact> contact = FirstTouch(wall, offset, wall.clearance);
        if (contact && (!first || contact->share < first->share)) first = contact;
    }
    return first;
}

std::optional<CapsuleMover::Contact> CapsuleMover::Advance(Vec2 offset) {
    const std::optional<Contact> contact = Sweep(offset);
    m_feet += contact ? offset * contact->share : offset;
    return contact;
}

bool CapsuleMover::IsLedge(const Contact& contact) const {
    if (m_body.radius * (1 - contact.normal.y) > m_body.stepOffset) return false;
    const auto touches = [&](Vec2 corner) { return glm::distance(corner, contact.point) < kSkin; };
    // A walkable edge runs from right to left, and only one that leads away from the capsule is the top of a ledge.
    return std::ranges::any_of(m_walls, [&](const Wall& wall) {
        return wall.walkable && touches(contact.normal.x < 0 ? wall.edge.to : wall.edge.from);
    });
}

bool CapsuleMover::Carries(const Contact& contact) const {
    return contact.normal.y >= m_walkableNormalY || IsLedge(contact);
}

void CapsuleMover::Rise(float height) {
    Vec2 offset(0, height);
    for (int i = 0; i < kMaxSlides; ++i) {
        const std::optional<Contact> contact = Advance(offset);
        if (!contact) return;
        const bool wedged = contact->normal.x * offset.x < 0;
        if (contact->normal.y < kCeilingNormalY || wedged) break;
        offset = AlongWall(offset.y * (1 - contact->share), contact->normal);
    }
    m_result.touchedAbove = true;
}

void CapsuleMover::Run(float distance) {
    if (distance == 0) return;
    Vec2 offset(distance, 0);
    for (int i = 0; i < kMaxSlides; ++i) {
        const std::optional<Contact> contact = Advance(offset);
        if (!contact) return;
        const float left = offset.x * (1 - contact->share);
        const bool ceiling = contact->normal.y < kCeilingNormalY;
        m_result.touchedAbove |= ceiling;
        if (ceiling || contact->normal.y >= m_walkableNormalY) {
            offset = AlongFloor(left, contact->normal);
        } else if (IsLedge(*contact)) {
            Advance({0, contact->point.y + kSkin - m_feet.y});
            offset = {left, 0};
        } else {
            break;
        }
    }
}

void CapsuleMover::Fall(float depth) {
    Vec2 offset(0, -depth);
    for (int i = 0; i < kMaxSlides; ++i) {
        const std::optional<Contact> contact = Advance(offset);
        if (!contact) return;
        // Wedged between two steep faces counts as standing, or there would be no jumping out.
        if (Carries(*contact) || contact->normal.x * offset.x < 0) {
            m_result.grounded = true;
            return;
        }
        offset = AlongWall(offset.y * (1 - contact->share), contact->normal);
    }
}

void CapsuleMover::Settle(float depth) {
    const std::optional<Contact> contact = Sweep({0, -depth});
    if (!contact || !Carries(*contact)) return;
    m_feet.y -= depth * contact->share;
    m_result.grounded = true;
}

} // namespace engine
