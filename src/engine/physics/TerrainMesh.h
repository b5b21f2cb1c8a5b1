#pragma once

#include <map>
#include <vector>

#include "engine/physics/Figure.h"
#include "engine/render/Mesh.h"

namespace engine {

class Painter;
class PathTerrain;

/// The picture of a path terrain, in narrow columns so that only what is in view is drawn. Patterns are laid out from
/// the world's origin, and ends that other ground covers are left open, so that neighbours join.
class TerrainMesh {
public:
    /// The furthest that a lip or a cap may stick out of the outline.
    static constexpr float kOverhang = 2;

    /// Whether this edge of an anticlockwise outline is flat enough for a lip.
    static bool HasLip(const Edge& edge);

    explicit TerrainMesh(const PathTerrain& terrain);

    void Draw(const Painter& painter) const;

private:
    struct Column {
        /// The lip's band that is solid all along it is apart from its ragged edges, so that it is painted without
        /// blending and the fill leaves to it what it covers.
        Mesh fill, line, lip, lipSolid, caps;
        Rect bounds;
    };

    Column& ColumnAt(float x);
    std::vector<float> Cuts() const;
    void AddSlab(float left, float right);
    void AddLip(Vec2 left, Vec2 right);
    void AddLine(const Edge& edge);
    void AddCap(Vec2 corner, float side, float slope);
    bool IsCovered(Vec2 point) const;

    const PathTerrain& m_terrain;
    const Affine m_toWorld;
    const Figure m_figure;
    std::map<int, Column> m_columns;
};

} // namespace engine
