#include "engine/ui/RadialShade.h"

#include <cmath>
#include <numbers>

#include "engine/reflect/Reflect.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

/// Corners round each ellipse. Its sides run inside it, where a gradient that rises outwards shows a little less: at
/// 48 that is under 0.3% of the radius, within one step of 255 for the steepest shade in use.
constexpr int kCorners = 48;
/// From the middle of the rectangle to its corners, in shares of its size.
const float kToCorners = std::numbers::sqrt2_v<float> / 2;

struct Ring {
    float radius, opacity;
};

/// The stops as rings to paint: with one at the middle when the first stop is not clear, and one beyond the corners
/// when the last is not.
std::vector<Ring> RingsFor(const std::vector<Vec2>& stops) {
    std::vector<Ring> rings;
    if (stops.front().x > 0 && stops.front().y > 0) rings.push_back({0, stops.front().y});
    for (const Vec2& stop : stops) rings.push_back({stop.x, stop.y});
    const float reach = kToCorners / std::cos(std::numbers::pi_v<float> / kCorners);
    if (stops.back().y > 0 && stops.back().x < reach) rings.push_back({reach, stops.back().y});
    return rings;
}

} // namespace

REFLECT(RadialShade, Graphic).Field("stops", &RadialShade::stops);

Mesh RadialShade::MeshFor(const Rect& rect, const std::vector<Vec2>& stops) {
    Mesh mesh;
    if (stops.empty()) return mesh;
    const std::vector<Ring> rings = RingsFor(stops);
    const auto corner = [&](const Ring& ring, int index) {
        const float angle = 2 * std::numbers::pi_v<float> * index / kCorners;
        const Vec2 place = rect.Center() + Vec2(std::cos(angle), std::sin(angle)) * ring.radius * rect.Size();
        return Mesh::Vertex{place, Vec2(0), Color{1, 1, 1, ring.opacity}};
    };
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        const Ring &inner = rings[i], &outer = rings[i + 1];
        if (inner.opacity <= 0 && outer.opacity <= 0) continue;
        for (int index = 0; index < kCorners; ++index) {
            if (inner.radius <= 0) {
                mesh.AddTriangle(corner(inner, 0), corner(outer, index), corner(outer, index + 1));
            } else {
                mesh.AddQuad(corner(inner, index), corner(outer, index), corner(outer, index + 1),
                             corner(inner, index + 1));
            }
        }
    }
    return mesh;
}

void RadialShade::Draw(const Painter& painter) {
    const Rect rect = GetRectTransform()->LocalRect();
    if (stops.empty() || rect.width <= 0 || rect.height <= 0 || !painter.Sees(rect)) return;
    painter.ClippedTo(rect).Draw(nullptr, MeshFor(rect, stops), color);
}

} // namespace engine
