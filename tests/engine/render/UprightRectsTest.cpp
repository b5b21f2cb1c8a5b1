/*
 * Checks how rectangles aligned with the axes are cut at a clip and how a batch is divided into
 * runs of them. The tests build vertex and index lists, pass them to the code under test, which
 * cuts them in place, and compare the corners that the indices name. Comparing through the indices
 * leaves open where in the vertex list a cut corner is stored.
 */
#include <gmock/gmock.h>

#include <array>
#include <vector>

#include "engine/render/UprightRects.h"

namespace engine {
namespace {

using Vertex = DrawList::Vertex;

constexpr Pixel kWhite{255, 255, 255, 255};
const Rect kWindow = Rect::Between({0, 0}, {100, 50});

/// A rectangle as the draw list makes one: from its bottom left corner round, texels from `uvMin` to `uvMax`.
void AddRect(std::vector<Vertex>& vertices, std::vector<int>& indices, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax,
             Pixel color = kWhite) {
    // Read before the corners are added, so a second rectangle gets indices 4, 5, 6, 4, 6, 7.
    const auto base = static_cast<int>(vertices.size());
    vertices.push_back({min, color, uvMin});
    vertices.push_back({{max.x, min.y}, color, {uvMax.x, uvMin.y}});
    vertices.push_back({max, color, uvMax});
    vertices.push_back({{min.x, max.y}, color, {uvMin.x, uvMax.y}});
    for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(base + corner);
}

/// The corners that the indices name, in their order.
std::vector<Vertex> Named(const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
    std::vector<Vertex> named;
    for (int index : indices) named.push_back(vertices[index]);
    return named;
}

// Allows for the rounding of interpolated corners, more tightly for texels, whose whole range here
// is only 0 to 1.
MATCHER_P2(At, position, uv, "") {
    return glm::all(glm::lessThan(glm::abs(arg.position - position), Vec2(1e-4f))) &&
           glm::all(glm::lessThan(glm::abs(arg.uv - uv), Vec2(1e-5f)));
}

TEST(UprightRects, ARectangleReachingBeyondTheClipIsCutThereWithItsTexels) {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    // 200 by 100 pixels for texels 0 to 1 across and 0.5 to 1 up, from (-50.5, -25) on.
    AddRect(vertices, indices, {-50.5f, -25}, {149.5f, 75}, {0, 0.5f}, {1, 1});
    CutUprightRects(kWindow, vertices, indices);
    const std::vector<Vertex> corners = Named(vertices, indices);
    ASSERT_EQ(corners.size(), 6u);
    // The clip's left edge lies 50.5 of 200 pixels in, giving 0.2525, and its right edge 150.5 in,
    // giving 0.7525. Upwards, 25 and 75 of 100 pixels fall on a range that starts at 0.5 and spans
    // 0.5, giving 0.625 and 0.875.
    const float left = 50.5f / 200, right = 150.5f / 200, bottom = 0.5f + 0.5f * 25 / 100, top = 0.5f + 0.5f * 75 / 100;
    EXPECT_THAT(corners, testing::ElementsAre(At(Vec2(0, 0), Vec2(left, bottom)), At(Vec2(100, 0), Vec2(right, bottom)),
                                              At(Vec2(100, 50), Vec2(right, top)), At(Vec2(0, 0), Vec2(left, bottom)),
                                              At(Vec2(100, 50), Vec2(right, top)), At(Vec2(0, 50), Vec2(left, top))));
}

TEST(UprightRects, WhatIsNotAnUprightRectangleOrLiesWithinIsKeptAsItIs) {
    struct Case {
        const char* what;
        // False means that no index of the shape is left; true means that every corner comes back
        // unchanged.
        bool kept;
        void (*make)(std::vector<Vertex>&, std::vector<int>&);
    };
    const std::array cases{
        Case{"within the clip", true,
             [](auto& v, auto& i) {
                 AddRect(v, i, {10, 10}, {20, 20}, {0, 0}, {1, 1});
             }},
        Case{"wholly outside it", false,
             [](auto& v, auto& i) {
                 AddRect(v, i, {120, 10}, {130, 20}, {0, 0}, {1, 1});
             }},
        Case{"a slanted quad across its edge", true,
             [](auto& v, auto& i) {
                 // This shape and those after it cross the clip's left edge at 0, so staying
                 // unchanged shows that they were not taken for upright rectangles, rather than
                 // that they lay within.
                 AddRect(v, i, {-10, 10}, {20, 20}, {0, 0}, {1, 1});
                 v[0].position.x -= 3;
             }},
        Case{"corners of two colours", true,
             [](auto& v, auto& i) {
                 AddRect(v, i, {-10, 10}, {20, 20}, {0, 0}, {1, 1});
                 // A cut along an edge between two colours would need a blended colour at the new
                 // corner.
                 v[2].color = Pixel{0, 0, 0, 255};
             }},
        Case{"texels turned a quarter", true,
             [](auto& v, auto& i) {
                 AddRect(v, i, {-10, 10}, {20, 20}, {0, 0}, {1, 1});
                 // Going right now changes the second texel coordinate instead of the first, so a
                 // cut in x could not be matched by moving the first alone.
                 v[1].uv = {0, 1};
                 v[3].uv = {1, 0};
             }},
        Case{"two triangles on one side of the diagonal", true,
             [](auto& v, auto& i) {
                 AddRect(v, i, {-10, 10}, {20, 20}, {0, 0}, {1, 1});
                 // Both triangles stand on the bottom edge, so they overlap and leave part of the
                 // rectangle bare, though they name the same four corners.
                 i = {0, 1, 2, 0, 1, 3};
             }},
        Case{"a lone triangle", true,
             [](auto& v, auto& i) {
                 AddRect(v, i, {-10, 10}, {20, 20}, {0, 0}, {1, 1});
                 i.resize(3);
             }},
    };
    for (const Case& test : cases) {
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        test.make(vertices, indices);
        // Copied first, because the cut changes both lists in place.
        const std::vector<Vertex> before = Named(vertices, indices);
        CutUprightRects(kWindow, vertices, indices);
        const std::vector<Vertex> after = Named(vertices, indices);
        if (!test.kept) {
            EXPECT_TRUE(after.empty()) << test.what;
            continue;
        }
        ASSERT_EQ(after.size(), before.size()) << test.what;
        for (std::size_t k = 0; k < after.size(); ++k) {
            // Compared exactly: a kept shape is left alone, not computed anew.
            EXPECT_EQ(after[k].position, before[k].position) << test.what;
            EXPECT_EQ(after[k].uv, before[k].uv) << test.what;
        }
    }
}

TEST(UprightRects, ABatchIsDrawnInRunsOfRectanglesAndOfOtherTriangles) {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    AddRect(vertices, indices, {0, 0}, {10, 10}, {0, 0}, {1, 1});
    AddRect(vertices, indices, {20, 0}, {30, 10}, {0, 0}, {1, 1});
    // A slope, and a rectangle turned a little.
    vertices.push_back({{40, 0}, kWhite, {0, 0}});
    vertices.push_back({{50, 0}, kWhite, {1, 0}});
    vertices.push_back({{50, 5}, kWhite, {1, 1}});
    // The two rectangles took vertices 0 to 7, so the slope starts at 8.
    indices.insert(indices.end(), {8, 9, 10});
    AddRect(vertices, indices, {60, 0}, {70, 10}, {0, 0}, {1, 1});
    // The last vertex is the top left corner, moved from 60 to 60.5, which tilts the left side but
    // stays inside the old bounds.
    vertices.back().position.x += 0.5f;
    AddRect(vertices, indices, {80, 20}, {90, 30}, {0, 0}, {1, 1});
    const std::vector<IndexRun> runs = UprightRuns(vertices, indices);
    ASSERT_EQ(runs.size(), 3u);
    const auto run = [](std::size_t first, std::size_t count, bool upright) {
        return testing::AllOf(testing::Field(&IndexRun::first, first), testing::Field(&IndexRun::count, count),
                              testing::Field(&IndexRun::upright, upright));
    };
    // Neighbours of one kind join: two rectangles make 12 indices, the slope and the tilted
    // rectangle 3 + 6 = 9, and the last rectangle starts at 21.
    EXPECT_THAT(runs, testing::ElementsAre(run(0, 12, true), run(12, 9, false), run(21, 6, true)));
    // The bounds enclose every shape of the run, from the slope's left end at 40 to the tilted
    // rectangle's right side at 70.
    EXPECT_EQ(runs[1].bounds, Rect::Between({40, 0}, {70, 10}));
    EXPECT_EQ(runs[0].bounds, Rect::Between({0, 0}, {30, 10}));
}

TEST(UprightRects, CuttingOneRectangleLeavesTheCornersItSharesWithAnotherShape) {
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    AddRect(vertices, indices, {-10, 10}, {20, 20}, {0, 0}, {1, 1});
    // A triangle fan of another shape on two of its corners.
    indices.insert(indices.end(), {1, 2, 0});
    CutUprightRects(kWindow, vertices, indices);
    ASSERT_EQ(indices.size(), 9u);
    // The triangle must still reach from 20 back to -10, while the rectangle now starts at 0.
    // Moving the shared corner itself would have dragged the triangle along.
    EXPECT_EQ(vertices[indices[6]].position, Vec2(20, 10));
    EXPECT_EQ(vertices[indices[8]].position, Vec2(-10, 10));
    EXPECT_EQ(vertices[indices[0]].position, Vec2(0, 10));
}

} // namespace
} // namespace engine
