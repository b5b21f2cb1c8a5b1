#include "engine/physics/TerrainMesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/PathTerrain.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

constexpr float kColumnWidth = 8;
/// However thin a lip, the fill under a slope is cut into columns that each drop at least this much.
constexpr float kLeastDrop = 0.25f;
/// A little steeper than racers can climb, so that the steepest hill still has its lip.
constexpr float kLipNormalY = 0.53f;
/// How far beside an edge other ground is looked for, and how often along it.
constexpr float kProbeDistance = 0.1f;
constexpr float kProbeSpacing = 1;

float HeightAt(const Edge& edge, float x) {
    return std::lerp(edge.from.y, edge.to.y, (x - edge.from.x) / (edge.to.x - edge.from.x));
}

float Slope(const Edge& edge) { return (edge.to.y - edge.from.y) / (edge.to.x - edge.from.x); }

/// Of a lip's height, from its bottom: where any of it shows, and the band that is solid all along it, as far within
/// its solid texels as filtering reaches. What lies beyond the first is clear, so it is left out.
struct LipBands {
    float low = 0, high = 1;
    float solidLow = 0, solidHigh = 0;
};

LipBands BandsOf(const Sprite& lip) {
    if (lip.strips.empty()) return {};
    LipBands bands{1, 0, 0, 1};
    for (const Sprite::Strip& strip : lip.strips) {
        bands.low = std::min(bands.low, strip.bottom);
        bands.high = std::max(bands.high, strip.top);
        bands.solidLow = std::max(bands.solidLow, strip.solidBottom);
        bands.solidHigh = std::min(bands.solidHigh, strip.solidTop);
    }
    if (bands.high <= bands.low) return {};
    if (bands.solidHigh <= bands.solidLow) bands.solidLow = bands.solidHigh = bands.low;
    return bands;
}

} // namespace

bool TerrainMesh::HasLip(const Edge& edge) { return edge.Normal().y >= kLipNormalY; }

TerrainMesh::TerrainMesh(const PathTerrain& terrain)
    : m_terrain(terrain),
      m_toWorld(terrain.GetTransform()->LocalToWorld()),
      m_figure(Figure::Polygon(terrain.Outline())) {
    const std::vector<float> cuts = Cuts();
    for (size_t i = 1; i < cuts.size(); ++i) AddSlab(cuts[i - 1], cuts[i]);

    const std::vector<Edge>& edges = m_figure.Edges();
    for (size_t i = 0; i < edges.size(); ++i) {
        const Edge &edge = edges[i], &next = edges[(i + 1) % edges.size()];
        if (!HasLip(edge)) AddLine(edge);
        if (!HasLip(edge) && HasLip(next)) AddCap(next.from, 1, Slope(next));
        if (HasLip(edge) && !HasLip(next)) AddCap(edge.to, -1, Slope(edge));
    }

    const Rect& whole = m_figure.Bounds();
    for (auto& [index, column] : m_columns)
        column.bounds = Expanded({index * kColumnWidth, whole.y, kColumnWidth, whole.height}, kOverhang);
}

void TerrainMesh::Draw(const Painter& painter) const {
    const auto draw = [&](Mesh Column::*mesh, const Sprite* sprite, Color color) {
        for (const auto& [index, column] : m_columns)
            if (!(column.*mesh).Empty() && painter.Sees(column.bounds)) painter.Draw(sprite, column.*mesh, color);
    };
    draw(&Column::fill, m_terrain.fill, m_terrain.color);
    draw(&Column::line, nullptr, m_terrain.lineColor);
    for (const auto& [index, column] : m_columns) {
        if (!column.lipSolid.Empty() && painter.Sees(column.bounds))
            painter.DrawSolid(m_terrain.lip, column.lipSolid, m_terrain.color);
    }
    draw(&Column::lip, m_terrain.lip, m_terrain.color);
    draw(&Column::caps, m_terrain.cap, m_terrain.color);
}

TerrainMesh::Column& TerrainMesh::ColumnAt(float x) {
    return m_columns[static_cast<int>(std::floor(x / kColumnWidth))];
}

// Between two cuts no edge begins or ends, so the ground there is a stack of trapezoids.
std::vector<float> TerrainMesh::Cuts() const {
    std::vector<float> cuts;
    for (const Edge& edge : m_figure.Edges()) cuts.push_back(edge.from.x);
    const Rect& whole = m_figure.Bounds();
    for (float x = std::ceil(whole.x / kColumnWidth) * kColumnWidth; x < whole.Max().x; x += kColumnWidth)
        cuts.push_back(x);
    std::ranges::sort(cuts);
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

void TerrainMesh::AddSlab(float left, float right) {
    const float middle = (left + right) / 2;
    std::vector<Edge> crossing;
    for (const Edge& edge : m_figure.Edges())
        if ((edge.from.x <= left) != (edge.to.x <= left)) crossing.push_back(edge);
    std::ranges::sort(crossing, {}, [&](const Edge& edge) { return HeightAt(edge, middle); });

    const auto corner = [&](const Edge& edge, float x, float below) {
        const Vec2 position(x, HeightAt(edge, x) + below);
        return Mesh::Vertex{position, (position + m_toWorld.origin) / m_terrain.fill->Size()};
    };
    for (size_t i = 1; i < crossing.size(); i += 2) {
        const Edge &bottom = crossing[i - 1], &top = crossing[i];
        // On flat ground the lip's solid band, where it reaches below the line and up to it, hides the fill's top,
        // which is left to it. Its bottom edge is worked out as the lip's is, so that the two meet without a gap and
        // the line that hides what lies behind rises from the fill through the band. Under a slope the band is
        // sheared, which hides nothing, so the fill keeps its top there.
        const LipBands bands = m_terrain.lip ? BandsOf(*m_terrain.lip) : LipBands{};
        const Rect strip = m_terrain.lip ? m_terrain.lip->Bounds() : Rect{};
        const float bandBottom = strip.y + bands.solidLow * strip.height,
                    bandTop = strip.y + bands.solidHigh * strip.height;
        const bool thick = std::min(HeightAt(top, left) - HeightAt(bottom, left),
                                    HeightAt(top, right) - HeightAt(bottom, right)) > -bandBottom;
        const bool flat = top.from.y == top.to.y;
        const float below =
            m_terrain.lip && HasLip(top) && flat && bandBottom < 0 && bandTop >= 0 && thick ? bandBottom : 0;
        // Under a slope the fill's slanted pieces keep to the band that the lip covers below the line, whose tiles
        // the software rasteriser paints the slow way anyway, so that those below it keep the fast way.
        const float mostDrop = m_terrain.lip ? std::max(-m_terrain.lip->Bounds().y + below, kLeastDrop)
                                             : std::numeric_limits<float>::infinity();
        if (m_terrain.fill)
            ColumnAt(middle).fill.AddRepeating({corner(bottom, left, 0), corner(bottom, right, 0),
                                                corner(top, right, below), corner(top, left, below)},
                                               mostDrop);
        if (m_terrain.lip && HasLip(top)) AddLip({left, HeightAt(top, left)}, {right, HeightAt(top, right)});
    }
}

// The strip is sheared rather than turned: grass stays upright on a slope, and no bend can fold it.
void TerrainMesh::AddLip(Vec2 left, Vec2 right) {
    const Rect strip = m_terrain.lip->Bounds();
    const auto corner = [&](Vec2 onLine, float v) {
        return Mesh::Vertex{onLine + Vec2(0, strip.y + v * strip.height),
                            {(onLine.x + m_toWorld.origin.x) / strip.width, v}};
    };
    Column& column = ColumnAt((left.x + right.x) / 2);
    const auto add = [&](Mesh& mesh, float low, float high) {
        if (high > low)
            mesh.AddRepeating({corner(left, low), corner(right, low), corner(right, high), corner(left, high)});
    };
    const LipBands bands = BandsOf(*m_terrain.lip);
    add(column.lip, bands.low, bands.solidLow);
    add(column.lipSolid, bands.solidLow, bands.solidHigh);
    add(column.lip, std::max(bands.solidHigh, bands.low), bands.high);
}

void TerrainMesh::AddLine(const Edge& edge) {
    const Vec2 normal = edge.Normal();
    const Vec2 out = normal * m_terrain.lineWidth / 2.f, along(-out.y, out.x);
    const int pieces = static_cast<int>(std::ceil(glm::distance(edge.from, edge.to) / kProbeSpacing));
    const Vec2 stride = (edge.to - edge.from) / static_cast<float>(pieces);
    for (int i = 0; i < pieces; ++i) {
        const Vec2 middle = edge.from + stride * (i + 0.5f);
        if (IsCovered(middle + normal * kProbeDistance)) continue;
        const Vec2 half = stride / 2.f + along;
        ColumnAt(middle.x).line.AddQuad({middle - half - out}, {middle + half - out}, {middle + half + out},
                                        {middle - half + out});
    }
}

void TerrainMesh::AddCap(Vec2 corner, float side, float slope) {
    const bool meetsWall = IsCovered(corner + Vec2(side, 3) * kProbeDistance);
    const bool goesOn = !meetsWall && IsCovered(corner + Vec2(side, -2) * kProbeDistance);
    if (!m_terrain.cap || goesOn) return;
    Mesh& caps = ColumnAt(corner.x).caps;
    const size_t first = caps.vertices.size();
    caps.AddRect(m_terrain.cap->Bounds());
    const Affine place{{side, side * slope}, {0, 1}, corner};
    for (Mesh::Vertex& vertex : std::span(caps.vertices).subspan(first)) vertex.position = place.Point(vertex.position);
}

bool TerrainMesh::IsCovered(Vec2 point) const {
    const Vec2 inWorld = m_toWorld.Point(point);
    const std::vector<Collider*> near = PhysicsWorld::Get().CollidersIn({inWorld.x, inWorld.y}, LayerMask::All());
    return std::ranges::any_of(near, [&](const Collider* collider) {
        return collider->GetComponent<PathTerrain>() && collider->WorldFigure().Contains(inWorld);
    });
}

} // namespace engine
