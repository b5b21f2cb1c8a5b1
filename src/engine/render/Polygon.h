#pragma once

#include <vector>

namespace engine {

/// The part of a convex polygon where `distance(corner)` is not negative. `mix(a, b, t)` makes the new corners.
template <class Corner, class Distance, class Mix>
std::vector<Corner> ClipPolygon(const std::vector<Corner>& polygon, Distance distance, Mix mix) {
    std::vector<Corner> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Corner& from = polygon[i];
        const Corner& to = polygon[(i + 1) % polygon.size()];
        const float fromDistance = distance(from);
        const float toDistance = distance(to);
        if (fromDistance >= 0) kept.push_back(from);
        if (fromDistance * toDistance < 0) kept.push_back(mix(from, to, fromDistance / (fromDistance - toDistance)));
    }
    return kept;
}

} // namespace engine
