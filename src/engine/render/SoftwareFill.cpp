#include "engine/render/SoftwareFill.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace engine {
namespace {

/// The renderer holds the sums in a signed 32-bit int; a piece stays within a quarter of that, so that corners moved
/// to whole pixels and texels as the renderer takes them cannot bring it back over.
constexpr std::int64_t kLargestFill = std::int64_t{1} << 31;
constexpr std::int64_t kLargestPiece = kLargestFill / 4;

/// The product that the renderer forms for a triangle: its doubled area on a grid of half pixels, times the farthest
/// texel it reaches. Corners are taken to whole pixels and texels as the renderer takes them.
std::int64_t FillSum(const std::array<const SDL_Vertex*, 3>& corners, SDL_Point pageSize) {
    std::array<std::int64_t, 3> x{}, y{};
    std::int64_t farthestTexel = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        x[i] = 2 * static_cast<std::int64_t>(corners[i]->position.x);
        y[i] = 2 * static_cast<std::int64_t>(corners[i]->position.y);
        const auto u = static_cast<std::int64_t>(corners[i]->tex_coord.x * static_cast<float>(pageSize.x));
        const auto v = static_cast<std::int64_t>(corners[i]->tex_coord.y * static_cast<float>(pageSize.y));
        farthestTexel = std::max({farthestTexel, std::abs(u), std::abs(v)});
    }
    const std::int64_t area = std::abs((x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]));
    return area * farthestTexel;
}

float Mix(float a, float wa, float b, float wb, float c, float wc) { return a * wa + b * wb + c * wc; }

/// At weights `w` of the corners. A point on a side gets the same value whichever triangle it is reached from, since
/// the third corner's weight is then nothing and sums of two are the same either way round.
SDL_Vertex At(const std::array<const SDL_Vertex*, 3>& c, const std::array<float, 3>& w) {
    const auto channel = [&](Uint8 SDL_Color::*of) {
        return static_cast<Uint8>(
            std::lround(Mix(c[0]->color.*of, w[0], c[1]->color.*of, w[1], c[2]->color.*of, w[2])));
    };
    return {{Mix(c[0]->position.x, w[0], c[1]->position.x, w[1], c[2]->position.x, w[2]),
             Mix(c[0]->position.y, w[0], c[1]->position.y, w[1], c[2]->position.y, w[2])},
            {channel(&SDL_Color::r), channel(&SDL_Color::g), channel(&SDL_Color::b), channel(&SDL_Color::a)},
            {Mix(c[0]->tex_coord.x, w[0], c[1]->tex_coord.x, w[1], c[2]->tex_coord.x, w[2]),
             Mix(c[0]->tex_coord.y, w[0], c[1]->tex_coord.y, w[1], c[2]->tex_coord.y, w[2])}};
}

/// Cuts the triangle into `steps` by `steps` pieces of its own shape (and as many turned over), each side into
/// `steps` equal parts, and adds them.
void AddGrid(std::array<SDL_Vertex, 3> corners, int steps, std::vector<SDL_Vertex>& vertices, std::vector<int>& kept) {
    const std::array<const SDL_Vertex*, 3> c{&corners[0], &corners[1], &corners[2]};
    const auto base = static_cast<int>(vertices.size());
    // Point (i, j) lies i steps towards the second corner and j towards the third; rows of falling length.
    std::vector<int> rowStart;
    for (int j = 0; j <= steps; ++j) {
        rowStart.push_back(static_cast<int>(vertices.size()) - base);
        for (int i = 0; i + j <= steps; ++i) {
            const float n = static_cast<float>(steps);
            vertices.push_back(
                At(c, {static_cast<float>(steps - i - j) / n, static_cast<float>(i) / n, static_cast<float>(j) / n}));
        }
    }
    const auto point = [&](int i, int j) { return base + rowStart[j] + i; };
    // Those pointing the triangle's way, then those turned over, so that no two in a row make a rectangle, which
    // the renderer would copy filtered beside pieces that it fills unfiltered.
    for (int j = 0; j < steps; ++j) {
        for (int i = 0; i + j < steps; ++i) kept.insert(kept.end(), {point(i, j), point(i + 1, j), point(i, j + 1)});
    }
    for (int j = 0; j + 1 < steps; ++j) {
        for (int i = 0; i + j + 1 < steps; ++i)
            kept.insert(kept.end(), {point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)});
    }
}

} // namespace

void SplitForSoftwareFill(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices, SDL_Point pageSize) {
    std::vector<int> kept;
    kept.reserve(indices.size());
    const std::size_t whole = indices.size() - indices.size() % 3;
    for (std::size_t first = 0; first < whole; first += 3) {
        const std::array<int, 3> triangle{indices[first], indices[first + 1], indices[first + 2]};
        const std::array<const SDL_Vertex*, 3> corners{&vertices[triangle[0]], &vertices[triangle[1]],
                                                       &vertices[triangle[2]]};
        const std::int64_t sum = FillSum(corners, pageSize);
        if (sum < kLargestPiece) {
            kept.insert(kept.end(), triangle.begin(), triangle.end());
            continue;
        }
        // The area, and so the sum, of a piece falls with the square of the steps.
        const auto steps =
            static_cast<int>(std::ceil(std::sqrt(static_cast<double>(sum) / static_cast<double>(kLargestPiece / 2))));
        AddGrid({*corners[0], *corners[1], *corners[2]}, steps, vertices, kept);
    }
    indices = std::move(kept);
}

} // namespace engine
