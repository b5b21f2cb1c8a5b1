#pragma once

#include "engine/physics/CapsuleMover.h"
#include "engine/physics/Collider.h"

namespace engine {

/// An upright capsule that stands on its object's origin and is moved by `Move`. Setting the transform's position
/// teleports it. It meets triggers and casts like any collider, but controllers pass through each other.
/// A template may set `radius`, `height`, `slopeLimit` and `stepOffset`.
class CapsuleController : public Collider {
public:
    /// Gets clear of any solid that it is in, then sweeps and slides by `offset`. Does nothing while switched off.
    void Move(Vec2 offset);

    /// These tell of the last move.
    bool IsGrounded() const { return m_lastMove.grounded; }
    bool TouchedAbove() const { return m_lastMove.touchedAbove; }

private:
    friend struct CapsuleControllerReflection;

    Figure MakeFigure(const Affine& toWorld) const override;
    bool StopsControllers() const override { return false; }
    CapsuleMover::Body ScaledBody(const Affine& toWorld) const;

    float m_radius = 0.6f;
    float m_height = 2.8f;
    float m_slopeLimit = 55;
    float m_stepOffset = 0.4f;
    CapsuleMover::Result m_lastMove;
};

} // namespace engine
