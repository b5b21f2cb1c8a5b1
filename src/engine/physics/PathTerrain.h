#pragma once

#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class TerrainMesh;

/// Ground made from a path: a filled body, a lip wherever it can be walked on, a line round the rest, and a solid
/// polygon collider, which it adds to its object. Terrains that meet join without a visible seam.
class PathTerrain : public Renderer {
public:
    PathTerrain();
    ~PathTerrain() override;

    /// The surface from left to right, cliffs and overhangs included; or, when `closed`, the whole outline.
    std::vector<Vec2> points;
    bool closed = false;
    /// How far an open terrain reaches below its lowest point.
    float depth = 30;
    /// How far to either side a bend between two walkable stretches is rounded off.
    float rounding = 0;

    /// The fill repeats both ways and the lip sideways. The lip's pivot is on the walking line, and the cap closes its
    /// right end.
    const Sprite* fill = nullptr;
    const Sprite* lip = nullptr;
    const Sprite* cap = nullptr;
    Color color;
    Color lineColor{0.169f, 0.102f, 0.071f};
    float lineWidth = 0.1f;
    /// Added to z: of two terrains with the same order, the one with the greater depth is behind.
    float fillDepth = 0;

    /// Makes changed fields take effect. It is cheap: the meshes are made when they are first seen.
    void Rebuild();
    /// The collider's corners, in the object's own space.
    const std::vector<Vec2>& Outline() const { return m_outline; }

    Rect LocalBounds() const override { return m_bounds; }
    void Draw(const Painter& painter) override;

private:
    void OnCreate() override { Rebuild(); }
    std::pair<float, int> TieBreaker() const override;

    std::vector<Vec2> m_outline;
    Rect m_bounds;
    std::unique_ptr<TerrainMesh> m_mesh;
};

} // namespace engine
