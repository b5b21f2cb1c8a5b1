/*
 * Checks how scenes become pixels, from sorting and batching shapes to filling them in, and how
 * much painting is saved without changing the picture. Tests at scene level spawn objects from
 * script, run a frame and read colours or statistics of the finished image. The lower ones fill a
 * DrawList through a Painter or directly and turn it into a Bitmap with the software rasteriser.
 * The tests of savings share one pattern: the same shapes go into a plain list and a thrifty one,
 * CropHidden runs on the thrifty list once it is complete, and then both the painted areas and the
 * rasterised pixels are compared. Expected areas and colours are worked out by hand from the sizes
 * in each scene.
 */
#include "engine/render/Rendering.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <deque>
#include <random>
#include <ranges>

#include "engine/app/Files.h"
#include "engine/physics/PathTerrain.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Painter.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Sprite.h"
#include "engine/render/UprightRects.h"
#include "engine/render/Window.h"
#include "engine/ui/CanvasGroup.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

constexpr Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

/// `box` is a square of one colour, two units wide.
Ref<SceneObject> SpawnBoxes(const std::string& children) {
    // Pixel positions and areas in the tests that use this helper are worked out for a window of
    // 160 by 90.
    Window::SetSize(160, 90);
    // The scale 2 / (8 / 64) is 16, which brings a sprite 8/64 of a unit wide to two units. Layer
    // and order may be left out of a call, in which case the script passes nil for them.
    const auto root = support::Spawn(R"(
        local function box(color, position, layer, order)
          return object "Box" { position = position, scale = 2 / (8 / 64),
            SpriteRenderer { sprite = "ui/white", color = color, sortingLayer = layer, sortingOrder = order } }
        end
        local function canvas(children)
          return object "Canvas" { RectTransform {}, Canvas {}, CanvasScaler {}, CanvasGroup {}, children }
        end
        return object "Root" {)" + children +
                                     "}");
    support::RunFrames(1);
    return root;
}

// Goes through the camera to find the pixel under a world position. Screen points count up from
// the bottom while a capture counts rows down from the top, hence the subtraction: a point 80 high
// in a window of 90 is read from row 10.
Pixel ColorAt(Vec2 world) {
    const Vec2 point = Camera::WorldToScreen(world);
    return Rendering::Capture().At(point.x, Window::Height() - point.y);
}

TEST(Rendering, SortsByLayerThenOrderThenDepth) {
    // In each scene red has to win by the stronger rule while a weaker one speaks for green. In
    // the first, order 9 and the smaller depth favour green, yet the layer decides. In the second,
    // both orders lie below -32768: were they clamped to 16 bits they would tie, and depth would
    // put green in front.
    const char* redInFront[] = {
        R"(box("#ff0000", {0, 0, 5}, "Default", -9), box("#00ff00", {0, 0}, "Background", 9))",
        R"(box("#ff0000", {0, 0, 5}, "Default", -40000), box("#00ff00", {0, 0}, "Default", -70000))",
        R"(box("#ff0000", {0, 0, -1}), box("#00ff00", {0, 0}))",
        R"(box("#ff0000", {0, 0}, "Overlay"), canvas { Image { sprite = "ui/white" } })",
        R"(canvas { Image { sprite = "ui/white", color = "#ff0000" } }, box("#00ff00", {0, 0}, "Foreground"))",
    };
    for (const char* scene : redInFront) {
        const auto root = SpawnBoxes(scene);
        EXPECT_EQ(ColorAt({0, 0}), kRed) << scene;
        // The scene has to go before the next one is spawned, or its boxes would stand at the same
        // spot and decide the colour there.
        root->DestroyImmediate();
    }
}

TEST(Rendering, BatchesOnePageAndSkipsWhatIsOutOfViewOrOff) {
    const auto root = SpawnBoxes(
        R"(box("#ff0000", {0, 0}), box("#00ff00", {3, 0}), box("#0000ff", {6, 0}), box("#ffffff", {40, 0}))");
    // With one box switched off and the one at x = 40 out of view, two are left. They share a page
    // and so one draw, with two triangles each.
    root->Child(2)->SetActive(false);
    const auto statistics = Rendering::Measure();
    EXPECT_EQ(statistics.drawCalls, 1);
    EXPECT_EQ(statistics.triangles, 4);
    // Two boxes of 2 by 2 units paint an area of 8. The view is 15.36 units high and 15.36 * 16 /
    // 9, about 27.3, wide, so overdraw is the painted area as a share of the view. It also shows
    // why x = 40 is out of sight: the view ends some 13.7 units from its middle.
    EXPECT_NEAR(statistics.overdraw, 8 / (15.36f * 15.36f * 16 / 9), 1e-4f);
    root->DestroyImmediate();
}

TEST(Rendering, SavesWhatTheCameraSeesTheRightWayUp) {
    // An orthographic size of 2 shows 4 units over 90 pixels, which is 22.5 pixels a unit. The box
    // is 2 units left of the camera and 1.5 above it, so its middle falls at x = 80 - 45 = 35 and
    // at 45 - 33.75 = 11.25 rows from the top.
    const auto root = SpawnBoxes(R"(object "Eye" { position = {100, 50}, Camera { orthographicSize = 2, backgroundColor = "#0000ff" } },
                  box("#00ff00", {98, 51.5}))");
    const auto file = Files::DataFolder() / "shot.png";
    Window::SaveScreenshot(file);
    const Bitmap picture = Bitmap::Load(file);
    ASSERT_EQ(picture.width, 160);
    EXPECT_EQ(picture.At(35, 10), kGreen);
    // Were the picture upside down, the box would be here; were it mirrored, it would be at x =
    // 125. Both have to show the background instead.
    EXPECT_EQ(picture.At(35, 80), kBlue);
    EXPECT_EQ(picture.At(125, 10), kBlue);
    root->DestroyImmediate();
}

TEST(Rendering, ARigInsideAScreenKeepsItsOwnOrderAndFadesWithTheScreen) {
    // Both boxes are on the Background layer, yet have to appear in front of the canvas's blue
    // image, because the rig takes its place among the canvas's children. Between themselves their
    // sorting orders still count: red has 2 and green 1, although green comes later in the list.
    const auto root = SpawnBoxes(R"(canvas {
        Image { sprite = "ui/white", color = "#0000ff" },
        object "Rig" { scale = 100, box("#ff0000", {0, 0}, "Background", 2), box("#00ff00", {0, 0}, "Background", 1) } })");
    EXPECT_EQ(ColorAt({0, 0}), kRed);
    root->GetComponentInChildren<CanvasGroup>()->alpha = 0;
    // The group sits on the canvas, so its alpha has to reach the sprites in the rig as well as
    // the image. With everything faded out, just the black background is left.
    EXPECT_EQ(ColorAt({0, 0}), kBlack);
    root->DestroyImmediate();
}

TEST(Rendering, PlainColourIsPaintedFromNoPageWhicheverWayItIsFitted) {
    for (const char* fit : {"Stretch", "Cover", "Tile", "Contain"}) {
        const auto root = SpawnBoxes(
            fmt::format(R"(canvas {{ Image {{ sprite = "ui/white", color = "#ff000080", fit = "{}" }} }})", fit));
        // A null texture means that the colour is painted without sampling a page. The single
        // batch shows that no fit splits the shape over several draws, not even Tile, which
        // repeats the sprite.
        const DrawList& frame = Rendering::BuildFrame();
        ASSERT_EQ(frame.Batches().size(), 1u) << fit;
        EXPECT_EQ(frame.Batches()[0].texture, nullptr) << fit;
        // Contain keeps the square shape of its sprite; the others fill the screen.
        EXPECT_NEAR(frame.PaintedArea(), std::string_view(fit) == "Contain" ? 90 * 90 : 160 * 90, 1) << fit;
        // The alpha 80 in hexadecimal is 128 of 255, so red over black comes to 128. The middle of
        // the screen is covered by each fit, Contain included.
        EXPECT_EQ(ColorAt({0, 0}), (Pixel{128, 0, 0, 255})) << fit;
        root->DestroyImmediate();
    }
}

// Blending depends on the order of shapes where they overlap, so a shape may move back into an
// earlier batch just when nothing drawn in between shares a pixel with it.
TEST(DrawList, AShapeJoinsAnEarlierBatchOnlyPastWhatItDoesNotOverlap) {
    DrawList list;
    const Painter painter(list, {}, {0, 0, 100, 100});
    painter.Draw(nullptr, {0, 0, 10, 10}, Painter::kWhole, {});
    painter.Draw(nullptr, {5, 5, 10, 10}, Painter::kWhole, {}, Blend::Additive);
    // Far from the additive shape in the second batch, this one can pass it and join the first
    // batch, so the count stays at two.
    painter.Draw(nullptr, {50, 50, 10, 10}, Painter::kWhole, {});
    EXPECT_EQ(list.Batches().size(), 2u);
    // It spans 12 to 22 and the additive shape 5 to 15, so they share the square from 12 to 15.
    // Joining the first batch would put it beneath that shape, so it has to open a third.
    painter.Draw(nullptr, {12, 12, 10, 10}, Painter::kWhole, {});
    EXPECT_EQ(list.Batches().size(), 3u);
    // Touching is not overlapping: no pixel's middle is in both.
    painter.Draw(nullptr, {22, 12, 10, 10}, Painter::kWhole, {}, Blend::Additive);
    EXPECT_EQ(list.Batches().size(), 3u);
    // In x it reaches into the shape that ends at 22, but it starts at y = 30, well above that
    // shape's top at 22. Both axes have to overlap for the order to matter.
    painter.Draw(nullptr, {21.4f, 30, 10, 10}, Painter::kWhole, {}, Blend::Additive);
    EXPECT_EQ(list.Batches().size(), 3u);
    // Now the shapes share the strip from 21.4 to 22, which holds the pixel middles at 21.5. That
    // is enough to forbid the move, so a fourth batch is opened.
    painter.Draw(nullptr, {21.4f, 12, 10, 10}, Painter::kWhole, {}, Blend::Additive);
    EXPECT_EQ(list.Batches().size(), 4u);
}

TEST(Rasteriser, PaintsEveryPixelOfAMeshExactlyOnce) {
    DrawList list;
    Mesh mesh;
    // The texture repeats 23.3 by 17 times over the square, which cuts the mesh into many pieces.
    // Turned by 45 degrees about a pixel's middle, its seams can run right through pixel middles,
    // where the rule for shared edges has to give the pixel to one side.
    mesh.AddRepeating({-80, -80, 160, 160}, {0, 0, 23.3f, 17});
    Painter(list, Affine::From({20.5f, 20.5f}, 45, {1, 1}), {0, 0, 40, 40}).Draw(nullptr, mesh, {1, 0, 0, 0.4f});
    // Red at 0.4 over black gives 102 when painted once. A pixel painted twice would come to 163
    // and one missed to 0, so a single value proves both that there are no gaps and that there are
    // no overlaps.
    EXPECT_THAT(Rasterise(list, 40, 40, Color::Black()).pixels, testing::Each(Pixel{102, 0, 0, 255}));
}

TEST(Mesh, RepeatingKeepsTheAreaAndWrapsTheUvs) {
    Mesh mesh;
    // Both uvs advance by half a repeat per unit, u from -0.5 to 2.5 and v from 0 to 2, so the
    // triangle crosses several borders between repeats and has to be cut at them.
    mesh.AddRepeating({{{0, 0}, {-0.5f, 0}}, {{6, 0}, {2.5f, 0}}, {{0, 4}, {-0.5f, 2}}});
    float area = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int n) { return mesh.vertices[mesh.indices[i + n]]; };
        const Vec2 u = corner(1).position - corner(0).position;
        const Vec2 v = corner(2).position - corner(0).position;
        // The area is signed, so a piece wound the other way would be subtracted and the sum would
        // fall short of 6 * 4 / 2 = 12.
        area += (u.x * v.y - u.y * v.x) / 2;
        const Vec2 middle = (corner(0).position + corner(1).position + corner(2).position) / 3.0f;
        const Vec2 uv = (corner(0).uv + corner(1).uv + corner(2).uv) / 3.0f;
        // The uv is checked at the middle of each piece, because a corner may lie on a border,
        // where the fraction jumps from 1 to 0. A middle at (4, 1) gives (1.5, 0.5) and wraps to
        // (0.5, 0.5).
        EXPECT_NEAR(glm::distance(uv, glm::fract(middle / 2.0f - Vec2(0.5f, 0))), 0, 1e-4f);
    }
    EXPECT_NEAR(area, 12, 1e-3f);
}

TEST(Mesh, ARepeatWithUprightSidesIsAnUprightRectangleWhereBothSidesRun) {
    // Corners anticlockwise, uvs a fraction of a repeat 16 units wide and high, as the ground's fill has them.
    const struct {
        // The expected rectangle is as wide as the polygon and as high as the range that both
        // upright sides have in common. In the second case the left side runs from 3 to 9 and the
        // right from 1 to 12, which leaves 3 to 9, a height of 6. An empty rectangle means that
        // none may be found.
        const char* what;
        std::vector<Vec2> corners;
        bool uvFollowsPosition;
        Rect upright;
    } cases[] = {
        {"a slope on top", {{0, 0}, {10, 0}, {10, 6}, {0, 8.5f}}, true, {0, 0, 10, 6}},
        {"slopes above and below", {{0, 3}, {10, 1}, {10, 12}, {0, 9}}, true, {0, 3, 10, 6}},
        {"a rectangle from its top right", {{10, 9}, {0, 9}, {0, 2}, {10, 2}}, true, {0, 2, 10, 7}},
        {"texels that follow a shear", {{0, 0}, {10, 2}, {10, 7}, {0, 5}}, false, {}},
        {"no side upright", {{0, 0}, {10, 0}, {5, 8}}, true, {}},
    };
    for (const auto& c : cases) {
        std::vector<Mesh::Vertex> polygon;
        for (const Vec2& corner : c.corners) {
            // In the sheared case v stays constant along the slanted edges: it is 0 at both (0, 0)
            // and (10, 2). An upright rectangle cut from it would need texels that do not run
            // along its own sides.
            const Vec2 uv = c.uvFollowsPosition ? corner / 16.f : Vec2(corner.x / 16, (corner.y - corner.x * 0.2f) / 8);
            polygon.push_back({corner, uv});
        }
        Mesh cut, whole;
        cut.AddRepeating(polygon);
        // For a triangle the third corner is passed twice, so one half of the quad has no area and
        // the other is the triangle itself.
        whole.AddQuad(polygon[0], polygon[1], polygon[2], polygon.size() > 3 ? polygon[3] : polygon[2]);

        // The same pixels, each painted once.
        DrawList cutList, wholeList;
        // The scale brings the polygons to 30 pixels across and keeps them within the 40 by 40
        // picture. The fractional offset keeps their outer edges off whole pixels.
        const Affine place = Affine::From({3.3f, 2.6f}, 0, {3, 3});
        Painter(cutList, place, {0, 0, 40, 40}).Draw(nullptr, cut, {1, 0, 0, 0.4f});
        Painter(wholeList, place, {0, 0, 40, 40}).Draw(nullptr, whole, {1, 0, 0, 0.4f});
        EXPECT_EQ(Rasterise(cutList, 40, 40, Color::Black()).pixels, Rasterise(wholeList, 40, 40, Color::Black()).pixels)
            << c.what;
        // Corners that the cut adds have to get the uv that the polygon has at that place, or the
        // texture would bend at the new seams. No uv here reaches 1, so none is wrapped and the
        // plain formula holds.
        for (const Mesh::Vertex& vertex : cut.vertices) {
            const Vec2 expected = c.uvFollowsPosition ? vertex.position / 16.f
                                                      : Vec2(vertex.position.x / 16, (vertex.position.y - vertex.position.x * 0.2f) / 8);
            EXPECT_NEAR(glm::distance(vertex.uv, expected), 0, 1e-5f) << c.what;
        }
        // The rectangle comes first, as a painter adds one.
        const DrawList::Batch& batch = cutList.Batches()[0];
        // A result of zero or more means that an upright rectangle starts at the given index; a
        // negative one means there is none.
        EXPECT_EQ(UprightRectangleAt(batch, 0) >= 0, c.upright.width > 0) << c.what;
        if (c.upright.width > 0) {
            Mesh first;
            // The rectangle's corners are the first four vertices of the mesh, so their bounds
            // alone show where the cut was made.
            first.vertices.assign(cut.vertices.begin(), cut.vertices.begin() + 4);
            EXPECT_EQ(first.Bounds(), c.upright) << c.what;
        }
    }
}

// One rectangle up to the lower side would be 2 high and leave a triangle 10 wide and 6 high. With
// a limit on the drop, the cut has to step up with the slope: at a rise of 0.6 a unit, a drop of
// 1.5 is used up after 2.5 units.
TEST(Mesh, UnderASteepSlopeOnlyABandAlongTheSlopeIsLeftToOtherTriangles) {
    // A slab of ground 10 wide whose top rises by 6, its uvs a fraction of a repeat 16 units wide and high.
    const auto slope = [](float x) { return 2 + x * 0.6f; };
    std::vector<Mesh::Vertex> polygon;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(10, 0), Vec2(10, slope(10)), Vec2(0, slope(0))}) {
        polygon.push_back({corner, corner / 16.f});
    }
    constexpr float kMostDrop = 1.5f;
    Mesh cut, whole;
    cut.AddRepeating(polygon, kMostDrop);
    whole.AddQuad(polygon[0], polygon[1], polygon[2], polygon[3]);

    DrawList cutList, wholeList;
    const Affine place = Affine::From({3.3f, 2.6f}, 0, {3, 3});
    Painter(cutList, place, {0, 0, 40, 40}).Draw(nullptr, cut, {1, 0, 0, 0.4f});
    Painter(wholeList, place, {0, 0, 40, 40}).Draw(nullptr, whole, {1, 0, 0, 0.4f});
    EXPECT_EQ(Rasterise(cutList, 40, 40, Color::Black()).pixels, Rasterise(wholeList, 40, 40, Color::Black()).pixels);
    // The rectangles first, together, so that they cost one draw; the triangles beside them keep to the slope.
    const DrawList::Batch& batch = cutList.Batches()[0];
    // Runs group neighbouring indices by whether they form upright rectangles. Were rectangles and
    // triangles to take turns in the mesh, there would be more than two runs and more changes
    // between them.
    const std::vector<IndexRun> runs = UprightRuns(batch.vertices, batch.indices);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(runs[0].upright);
    for (std::size_t i = runs[1].first; i < runs[1].first + runs[1].count; ++i) {
        // The run's indices come from the batch, but the position is read from the mesh: the batch
        // holds corners already scaled and moved to the screen, while the slope is in the mesh's
        // own units. The mesh is the one shape drawn, so both number their indices alike.
        const Vec2 corner = cut.vertices[cut.indices[i]].position;
        EXPECT_GE(corner.y, slope(corner.x) - kMostDrop - 1e-4f) << corner.x << ", " << corner.y;
    }
    for (const Mesh::Vertex& vertex : cut.vertices) {
        EXPECT_NEAR(glm::distance(vertex.uv, vertex.position / 16.f), 0, 1e-5f);
    }
}

TEST(Rendering, AGroundsLipPaintsItsSolidBandWithoutBlendingAndKeepsItsPicture) {
    // Flat ground, a slope and flat ground again, in front of a wall of plain colour.
    Window::SetSize(640, 360);
    // The wall's place within the level cancels the level's own offset, so it is centred on the
    // world's origin and fills the window behind the ground. Its sorting order of -1 keeps it at
    // the back.
    const auto level = support::Spawn(R"(return object "Level" { position = {-12, -4},
        object "Wall" { position = {12, 4}, scale = 40 / (8 / 64),
          SpriteRenderer { sprite = "ui/white", color = {0.2, 0.4, 0.9}, sortingOrder = -1 } },
        PathTerrain { points = { {0, 0}, {9, 0}, {13, 2}, {24, 2} },
                      fill = "worlds/jungle/ground_fill", lip = "worlds/jungle/ground_lip" } })");
    support::RunFrames(1);
    const Ref<PathTerrain> terrain = level->GetComponent<PathTerrain>();
    const Sprite* lip = terrain->lip;
    // Builds the frame anew on each call, so that the same measurement can be taken before and
    // after the lip is changed. It gives the painted area and the number of batches that need no
    // blending.
    const auto measure = [] {
        const DrawList& frame = Rendering::BuildFrame();
        const auto isOpaque = [](const DrawList::Batch& batch) { return batch.blend == Blend::Opaque; };
        return std::pair{frame.PaintedArea(), std::ranges::count_if(frame.Batches(), isOpaque)};
    };
    const auto [bandedArea, opaqueBanded] = measure();
    const Bitmap banded = Rendering::Capture();

    // The same lip without what its strips tell is painted whole and blended.
    Sprite whole = *lip;
    whole.strips.clear();
    terrain->lip = &whole;
    terrain->Rebuild();
    const auto [wholeArea, opaqueWhole] = measure();
    const Bitmap plain = Rendering::Capture();
    // The terrain holds a pointer to the lip, and the copy ends with this function while the level
    // is still there, so the pointer is put back.
    terrain->lip = lip;

    // Beside the fill, the band is painted without blending.
    EXPECT_EQ(opaqueBanded, opaqueWhole + 1);
    // Its clear rows and, on flat ground, the fill's top that its band covers are left out, about 16 rows across the
    // window, while the wall behind is hidden as far up as before: the line that hides it rises through the band.
    EXPECT_LT(bandedArea, wholeArea - 640 * 12);
    ASSERT_EQ(banded.pixels.size(), plain.pixels.size());
    int largestDifference = 0;
    for (size_t i = 0; i < plain.pixels.size(); ++i) {
        const Pixel a = plain.pixels[i], b = banded.pixels[i];
        largestDifference =
            std::max({largestDifference, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    EXPECT_LE(largestDifference, 4);
}

TEST(Rendering, AShapeWhollyHiddenBehindTheSkylineIsLeftOutRatherThanCutToNothing) {
    const Rect screen{0, 0, 64, 48};
    DrawList frame;
    const Painter painter(frame, {}, screen);
    // Shapes are drawn from back to front. Blue ends at 20, wholly below the red top at 40, and
    // has to vanish; green runs from 30 to 50 and still shows above it.
    painter.DrawFromPage(nullptr, {0, 0, 64, 20}, {}, {0, 0, 1});
    painter.DrawFromPage(nullptr, {10, 30, 20, 20}, {}, {0, 1, 0});
    painter.DrawFromPage(nullptr, {0, 0, 64, 40}, {}, {1, 0, 0}, Blend::Opaque);
    frame.CropHidden(screen.width);
    // Two triangles of no area would still make the driver paint the rest of their batch triangle by triangle.
    for (const DrawList::Batch& batch : frame.Batches()) {
        for (size_t i = 0; i < batch.indices.size(); i += 3) {
            const auto [a, b, c] = batch.TriangleAt(i / 3);
            const Vec2 u = b.position - a.position, v = c.position - a.position;
            EXPECT_NE(u.x * v.y - u.y * v.x, 0) << "a triangle of no area at " << a.position.x << ", " << a.position.y;
        }
    }
    // Two triangles each for what is left of green and for red. Blue's two are gone from the list.
    EXPECT_EQ(frame.TriangleCount(), 4);
}

TEST(Rendering, ASolidPartOfABlendedShapeHidesWhatIsBehindItAndTheSkylineRisesPastIt) {
    const Rect screen{0, 0, 200, 150};
    const auto rectangle = [](const Rect& rect, Pixel color) {
        // The corners go anticlockwise from the lower left, the order that the shared quad indices
        // are used with here.
        return std::array<DrawList::Vertex, 4>{{{rect.Min(), color, {0, 0}},
                                                {{rect.Max().x, rect.y}, color, {1, 0}},
                                                {rect.Max(), color, {1, 1}},
                                                {{rect.x, rect.Max().y}, color, {0, 1}}}};
    };
    DrawList plain, thrifty;
    for (DrawList* frame : {&plain, &thrifty}) {
        frame->Add({nullptr, Blend::Alpha, screen}, rectangle(screen, kBlue), kQuadIndices);
        frame->Add({nullptr, Blend::Opaque, screen}, rectangle({0, 0, 200, 100}, kRed), kQuadIndices);
        // A statue in front of the hill, solid in its middle; blended, it raises no skyline of its own.
        const auto statue = rectangle({40, 10, 120, 80}, {0, 255, 0, 255});
        // The statue covers x from 40 to 160 and y from 10 to 90, its solid middle 50 to 150 and
        // 20 to 80. Since its colour has full alpha, leaving out what lies behind the middle
        // cannot change the picture, even though the shape is blended.
        const Rect middle{50, 20, 100, 60};
        if (frame == &thrifty) {
            frame->AddHiding({nullptr, Blend::Alpha, screen}, statue, kQuadIndices, {&middle, 1});
        } else {
            frame->Add({nullptr, Blend::Alpha, screen}, statue, kQuadIndices);
        }
    }
    thrifty.CropHidden(screen.width);
    ASSERT_EQ(thrifty.Batches().size(), 3u);
    // Copies a batch into a list of its own, since the painted area is given for a whole list.
    const auto areaOf = [](const DrawList::Batch& batch) {
        DrawList alone;
        alone.Add(batch, batch.vertices, batch.indices);
        return alone.PaintedArea();
    };
    // The hill is painted around the statue's middle, and the sky above the hill alone, a row kept against rounding:
    // the gap that the statue leaves in the hill hides the sky as the hill would.
    EXPECT_NEAR(areaOf(thrifty.Batches()[1]), 200 * 100 - 100 * 60, 1);
    EXPECT_NEAR(areaOf(thrifty.Batches()[0]), 200 * 51, 1);
    EXPECT_EQ(Rasterise(thrifty, 200, 150, {0, 0, 0}).pixels, Rasterise(plain, 200, 150, {0, 0, 0}).pixels);
}

TEST(Rendering, LeavingOutEmptyAndHiddenPartsKeepsThePicture) {
    const Rect screen{0, 0, 640, 360};
    // A negative width mirrors the picture: 700 with -800 runs from 700 back to -100. The order is
    // from back to front, so the ground and the decoration hide parts of the layers before them.
    const std::pair<const char*, Rect> layers[] = {{"sky", screen},
                                                   {"layer_far", {-30, 0, 900, 280}},
                                                   {"layer_near", {700, -20, -800, 230}},
                                                   {"ground_fill", {0, 0, 250, 120}},
                                                   {"ground_fill", {330, 0, 310, 60}},
                                                   {"ground_fill", {260, 200, 100, 100}},
                                                   {"decor_large_ruin", {20, 40, 270, 268}},
                                                   {"decor_large_tall_palm", {600, 30, -163, 273}}};
    DrawList plain, thrifty;
    for (const auto& [name, rect] : layers) {
        const Sprite* sprite = Sprite::Get(std::string("worlds/jungle/") + name);
        // The plain list paints the full rectangle from the page, clear parts included, while Draw
        // may leave out what the sprite's strips tell is clear.
        Painter(plain, {}, screen).DrawFromPage(sprite->PageFor(rect.width * rect.height), rect, sprite->onPage, {});
        Painter(thrifty, {}, screen).Draw(sprite, rect, Painter::kWhole, {});
    }
    thrifty.CropHidden(screen.width);
    EXPECT_LT(thrifty.PaintedArea(), plain.PaintedArea() * 0.7f);

    const Bitmap expected = Rasterise(plain, 640, 360, {1, 0, 1}), actual = Rasterise(thrifty, 640, 360, {1, 0, 1});
    int largestDifference = 0;
    for (size_t i = 0; i < expected.pixels.size(); ++i) {
        // The background is magenta, whose green is 0, so a hole that bares it shows up as a loss
        // of green. The tolerance of 4 levels allows for filtering and rounding at the new edges.
        largestDifference = std::max(largestDifference, std::abs(expected.pixels[i].g - actual.pixels[i].g));
    }
    EXPECT_LE(largestDifference, 4);
}

TEST(Rendering, PicturesDrawnWithinTheirOutlinesLookTheSame) {
    const struct {
        const char* sprite;
        float degrees, pixelsWide;
        Blend blend;
    } cases[] = {{"particles/spark", 30, 150, Blend::Alpha},  {"particles/hexagon", 0, 40, Blend::Alpha},
                 {"particles/glow", 77, 90, Blend::Additive}, {"particles/ring", 200, 21, Blend::Alpha},
                 {"weapons/wisp", 45, 60, Blend::Additive},   {"heroes/dutch/head", -12, -70, Blend::Alpha}};
    const Rect screen{0, 0, 200, 160};
    for (const auto& c : cases) {
        const Sprite* sprite = Sprite::Get(c.sprite);
        ASSERT_FALSE(sprite->outline.empty()) << c.sprite;
        const Rect rect = sprite->Bounds();
        // One number scales both axes, so the head's width of -70 flips it in x and in y alike,
        // which amounts to half a turn.
        const Affine place = Affine::From({100.3f, 79.6f}, c.degrees, Vec2(c.pixelsWide / rect.width));
        // The size on screen in pixels: the width times the height that keeps the sprite's
        // proportions. A sprite twice as wide as high, shown 90 wide, gives 90 * 45 = 4050.
        const float area = std::abs(c.pixelsWide * c.pixelsWide * rect.height / rect.width);
        DrawList whole, outlined;
        for (DrawList* frame : {&whole, &outlined}) {
            Mesh shape;
            // An empty outline makes the shape the full rectangle, so the two lists differ in
            // nothing but the polygon drawn.
            shape.AddShape(rect, frame == &outlined ? std::span<const Vec2>(sprite->outline) : std::span<const Vec2>());
            Painter(*frame, {}, screen).InSpace(place).Draw(sprite, shape, {1, 0.8f, 0.6f, 0.9f}, c.blend, area);
        }
        EXPECT_LT(outlined.PaintedArea(), whole.PaintedArea() * 0.9f) << c.sprite;
        // Beyond the outline the rectangle adds nothing at all; within it, the other triangles may round a sum the
        // other way.
        const Color background{0.2f, 0.3f, 0.4f};
        const Bitmap expected = Rasterise(whole, 200, 160, background),
                     actual = Rasterise(outlined, 200, 160, background);
        const Pixel clear = Pixel::From(background);
        int addedBeyond = 0, largestDifference = 0;
        for (size_t i = 0; i < expected.pixels.size(); ++i) {
            const Pixel a = expected.pixels[i], b = actual.pixels[i];
            // Counts pixels that the full rectangle changes but the outlined shape leaves at the
            // background. Any such pixel would mean that the outline cuts off a visible part of
            // the picture.
            addedBeyond += b == clear && a != clear;
            largestDifference =
                std::max({largestDifference, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        }
        EXPECT_EQ(addedBeyond, 0) << c.sprite;
        EXPECT_LE(largestDifference, 1) << c.sprite;
    }
}

TEST(Sprite, IsDrawnWithinItsOutlineOnlyWhereThatSavesMoreThanItsSeamsCost) {
    // The spark's outline is a rectangle, which has no more seams than the sprite's own.
    const struct {
        const char* sprite;
        float pixelsWide;
        bool outlined;
    } cases[] = {{"particles/spark", 4, true},  {"particles/spark", 300, true},  {"particles/glow", 8, false},
                 {"particles/glow", 300, true}, {"particles/hexagon", 8, false}, {"particles/hexagon", 120, true}};
    for (const auto& c : cases) {
        const Sprite* sprite = Sprite::Get(c.sprite);
        const float area = c.pixelsWide * c.pixelsWide * sprite->pixelSize.y / sprite->pixelSize.x;
        // An empty shape stands for the sprite's plain rectangle. The glow keeps it at 8 pixels
        // wide, where few pixels could be saved, and gets its outline at 300.
        EXPECT_EQ(!sprite->ShapeFor(area).empty(), c.outlined) << c.sprite << " at " << c.pixelsWide;
    }
    // Upright, a picture keeps its rectangle, so that the tiles it reaches stay on the driver's fast path.
    const Sprite* glow = Sprite::Get("particles/glow");
    for (const float degrees : {0.f, 30.f}) {
        DrawList frame;
        Painter(frame, {}, {0, 0, 640, 360})
            .InSpace(Affine::From({320, 180}, degrees, {1, 1}))
            .Draw(glow, {-150, -150, 300, 300}, Painter::kWhole, {});
        // A polygon of n corners takes n - 2 triangles, so an outline of 8 corners would give 6,
        // against the 2 of an upright rectangle.
        EXPECT_EQ(frame.TriangleCount(), degrees == 0 ? 2 : static_cast<int>(glow->outline.size()) - 2) << degrees;
    }
}

TEST(Sprite, APictureCalledRoundLooksTheSameTurned) {
    // Turned, a round picture is drawn upright; those that are not round would show it.
    const struct {
        const char* sprite;
        bool round;
    } cases[] = {{"particles/dot", true},        {"particles/glow", true},    {"particles/ring", true},
                 {"particles/shockwave", true},  {"particles/snowflake", false}, {"particles/bubble", false},
                 {"particles/sparkle", false}};
    const Color background{0.1f, 0.2f, 0.3f};
    for (const auto& c : cases) {
        const Sprite* sprite = Sprite::Get(c.sprite);
        EXPECT_EQ(sprite->round, c.round) << c.sprite;
        Bitmap upright;
        // Zero has to come first, as it gives the picture that the others are compared with.
        // Neither 37 nor 130 is a multiple of 60 or 90, so a picture with four or six equal arms
        // does not land on itself.
        for (const float degrees : {0.f, 37.f, 130.f}) {
            DrawList frame;
            Painter(frame, {}, {0, 0, 160, 160})
                .InSpace(Affine::From({80, 80}, degrees, Vec2(128 / sprite->Bounds().width)))
                .Draw(sprite, sprite->Bounds(), Painter::kWhole, {});
            const Bitmap turned = Rasterise(frame, 160, 160, background);
            if (degrees == 0) {
                upright = turned;
                continue;
            }
            // Filtering rounds a texel or two along its edges differently.
            const int unlike = static_cast<int>(std::ranges::count_if(std::views::iota(size_t{0}, turned.pixels.size()), [&](size_t i) {
                const Pixel a = upright.pixels[i], b = turned.pixels[i];
                return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 40;
            }));
            EXPECT_EQ(unlike < 40, c.round) << c.sprite << " turned " << degrees << ": " << unlike << " pixels unlike";
        }
    }
}

TEST(Rendering, AWideShapeBehindARaggedSkylineIsCutPieceByPiece) {
    const Rect screen{0, 0, 640, 360};
    DrawList plain, thrifty;
    float shown = 0;
    for (DrawList* frame : {&plain, &thrifty}) {
        const Painter painter(*frame, {}, screen);
        painter.DrawFromPage(nullptr, screen, {}, {0, 0, 1});
        for (int column = 0; column < 10; ++column) {
            // Columns are 40 and 300 high in turn, so 5 * 64 * 320 + 5 * 64 * 60 = 121600 pixels
            // of the background show. One cut at the lowest column would paint 640 * 320 = 204800,
            // far beyond the tenth allowed on top.
            const float height = column % 2 ? 300 : 40;
            painter.DrawFromPage(nullptr, {column * 64.f, 0, 64, height}, {}, {1, 0, 0}, Blend::Opaque);
            // Added up for one of the two lists alone, or the sum would be doubled.
            if (frame == &plain) shown += 64 * (360 - height);
        }
    }
    thrifty.CropHidden(screen.width);
    ASSERT_EQ(thrifty.Batches().size(), 2u);
    DrawList behind;
    behind.Add(thrifty.Batches()[0], thrifty.Batches()[0].vertices, thrifty.Batches()[0].indices);
    EXPECT_LT(behind.PaintedArea(), shown * 1.1f);
    EXPECT_EQ(Rasterise(thrifty, 640, 360, {0, 0, 0}).pixels, Rasterise(plain, 640, 360, {0, 0, 0}).pixels);
}

TEST(Rendering, AWideShapeBehindAnySkylineKeepsItsPictureAndPaintsLittleBeyondWhatShows) {
    const Rect screen{0, 0, 320, 120};
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u}) {
        // A fixed seed for each round lets a failure be repeated, and the seed is printed with it.
        std::mt19937 random(seed);
        const auto between = [&](float low, float high) {
            return std::uniform_real_distribution<float>(low, high)(random);
        };
        // Flat ground and hidden stretches repeat a height over many columns; the rest is anything.
        const float often[] = {0, 30, 30, 80, 130};
        std::vector<Rect> skyline;
        for (float x = 0; x < screen.width;) {
            const float width = between(3, 60), height = random() % 2 ? often[random() % 5] : between(0, 130);
            // The last piece is cut off at the right edge, so that the pieces cover the width
            // without gaps or overlaps.
            skyline.push_back({x, 0, std::min(width, screen.width - x), height});
            x += width;
        }
        const Rect behind{between(-20, 10), between(-10, 20), between(250, 340), between(60, 110)};
        DrawList plain, thrifty;
        for (DrawList* frame : {&plain, &thrifty}) {
            const Painter painter(*frame, {}, screen);
            painter.DrawFromPage(nullptr, behind, {}, {0, 0, 1});
            for (const Rect& rect : skyline) {
                if (rect.height > 0) painter.DrawFromPage(nullptr, rect, {}, {1, 0, 0}, Blend::Opaque);
            }
        }
        thrifty.CropHidden(screen.width);
        EXPECT_EQ(Rasterise(thrifty, 320, 120, {0, 0, 0}).pixels, Rasterise(plain, 320, 120, {0, 0, 0}).pixels) << seed;

        float shown = 0;
        for (int column = 0; column < screen.width; ++column) {
            const float middle = column + 0.5f;
            if (middle < behind.x || middle >= behind.Max().x) continue;
            // The pieces cover the full width, so one is found for each column and the result can
            // be used without a check.
            const auto covering = std::ranges::find_if(
                skyline, [&](const Rect& rect) { return middle >= rect.x && middle < rect.Max().x; });
            // With the shape from 10 to 110 and the skyline at 30, 80 rows show. Where the skyline
            // is higher than the shape's top the difference is negative, and the next line counts
            // it as nothing.
            const float low = std::max({behind.y, covering->height, 0.f}), high = std::min(behind.Max().y, 120.f);
            shown += std::max(high - low, 0.f);
        }
        const auto paintedBehind = [](const DrawList& frame) {
            DrawList behind;
            behind.Add(frame.Batches()[0], frame.Batches()[0].vertices, frame.Batches()[0].indices);
            return behind.PaintedArea();
        };
        // Where a seam costs more than the pixels it saves, a piece goes on below the line.
        const float hidden = paintedBehind(plain) - shown;
        EXPECT_LT(paintedBehind(thrifty) - shown, hidden / 2) << seed;
    }
}

TEST(Rendering, BehindASkylineOfSmallStepsAWideShapeStaysWholeAndIsCutAtTheLowest) {
    const Rect screen{0, 0, 320, 120};
    DrawList frame;
    const Painter painter(frame, {}, screen);
    painter.DrawFromPage(nullptr, screen, {}, {0, 0, 1});
    for (int step = 0; step < 20; ++step) {
        // Twenty steps of 16 pixels fill the width, 50 and 52 high in turn. Following them would
        // save 2 * 16 = 32 pixels at each higher step.
        painter.DrawFromPage(nullptr, {step * 16.f, 0, 16, step % 2 ? 52.f : 50.f}, {}, {1, 0, 0}, Blend::Opaque);
    }
    frame.CropHidden(screen.width);
    const DrawList::Batch& behind = frame.Batches()[0];
    ASSERT_EQ(behind.indices.size(), 6u) << "two pixels a step are not worth a seam";
    // Six indices are one rectangle. It starts at 49, a row below the lowest step at 50, and ends
    // at the top of the screen.
    for (const int index : behind.indices) EXPECT_THAT(behind.vertices[index].position.y, testing::AnyOf(49, 120));
}

TEST(Rendering, OpaqueShapesStackedOfRectanglesAndTrianglesHideAllBelowTheirTop) {
    const Rect screen{0, 0, 64, 48};
    DrawList plain, thrifty;
    for (DrawList* frame : {&plain, &thrifty}) {
        const Painter painter(*frame, {}, screen);
        painter.DrawFromPage(nullptr, screen, {}, {0, 0, 1});
        // Bands of 10 pixels, one on the other, taking turns: an upright rectangle, then a rectangle of two loose
        // triangles.
        Mesh triangles;
        for (const float bottom : {0.f, 10.f, 20.f, 30.f}) {
            const Rect band{0, bottom, 64, 10};
            // The bands at 0 and 20 are drawn as rectangles, those at 10 and 30 as triangles. The
            // skyline has to rise through both kinds: if it stopped at the first band of
            // triangles, much more of the background would be painted.
            if (static_cast<int>(bottom) % 20 == 0) {
                painter.DrawFromPage(nullptr, band, {}, {1, 0, 0}, Blend::Opaque);
                continue;
            }
            const Mesh::Vertex a{{band.x, band.y}}, b{{band.Max().x, band.y}}, c{band.Max()}, d{{band.x, band.Max().y}};
            // The mesh is used for two bands, so without this the second would draw the first
            // again.
            triangles.Clear();
            triangles.AddTriangle(a, b, c);
            triangles.AddTriangle(a, c, d);
            painter.Draw(nullptr, triangles, {1, 0, 0}, Blend::Opaque);
        }
    }
    thrifty.CropHidden(screen.width);
    ASSERT_EQ(thrifty.Batches().size(), 2u);
    DrawList behind;
    behind.Add(thrifty.Batches()[0], thrifty.Batches()[0].vertices, thrifty.Batches()[0].indices);
    // Only the top 8 pixels show, and one more is kept against rounding.
    EXPECT_NEAR(behind.PaintedArea(), 64 * 9, 1);
    EXPECT_EQ(Rasterise(thrifty, 64, 48, {0, 0, 0}).pixels, Rasterise(plain, 64, 48, {0, 0, 0}).pixels);
}

TEST(Rendering, LargePicturesArePaintedInFewRectanglesRatherThanStripByStrip) {
    for (const char* name : {"icons/backgrounds/jungle_background", "worlds/jungle/layer_far",
                             "worlds/jungle/layer_near", "worlds/jungle/decor_large_ruin"}) {
        const Sprite* picture = Sprite::Get(name);
        ASSERT_FALSE(picture->strips.empty()) << name;
        int stripByStrip = 0;
        for (const Sprite::Strip& strip : picture->strips) {
            // A strip has up to three parts: a soft one below, the solid middle and a soft one
            // above. Each that is not empty costs a rectangle of two triangles, so a strip with
            // all three adds 6.
            stripByStrip += 2 * ((strip.solidBottom > strip.bottom) + (strip.solidTop > strip.solidBottom) +
                                 (strip.top > strip.solidTop));
        }
        DrawList frame;
        Painter(frame, {}, {0, 0, 640, 360}).Draw(picture, {0, 0, 640, 360}, Painter::kWhole, {});
        // At most two thirds of that count may be used: 30 full strips would come to 180
        // triangles, so 120 would be the limit.
        EXPECT_LE(frame.TriangleCount(), stripByStrip * 2 / 3) << name;
    }
}

TEST(Rendering, SolidPartsThatNearlyLineUpArePaintedAsOneOpaqueRectangle) {
    // Neighbouring strips whose solid parts start and end two pixels apart, at 200 pixels high.
    Sprite ragged = *Sprite::Get("worlds/jungle/layer_far");
    for (size_t i = 0; i < ragged.strips.size(); ++i) {
        // At 200 pixels high the solid parts run from 61 to 159 and from 63 to 157 in turn. The
        // range from 63 to 157 is solid in all strips, so one rectangle can serve them, at the
        // price of blending two more rows here and there.
        ragged.strips[i] = {0.1f, i % 2 ? 0.305f : 0.315f, i % 2 ? 0.795f : 0.785f, 0.9f};
    }
    const auto opaqueTriangles = [&](Color tint) {
        DrawList frame;
        Painter(frame, {}, {0, 0, 640, 360}).Draw(&ragged, {0, 0, 640, 200}, Painter::kWhole, tint);
        int triangles = 0;
        for (const DrawList::Batch& batch : frame.Batches()) {
            if (batch.blend == Blend::Opaque) triangles += batch.indices.size() / 3;
        }
        return triangles;
    };
    EXPECT_EQ(opaqueTriangles({}), 2);
    EXPECT_EQ(opaqueTriangles({1, 1, 1, 0.5f}), 0) << "a faded picture hides nothing";
}

TEST(Rendering, ALargePictureShownAtSeveralSizesIsCoveredForEachAsIfShownAtItAlone) {
    const Sprite* shared = Sprite::Get("worlds/jungle/layer_near");
    // Lists the corners in the order in which the triangles use them, so that two results are
    // equal just when the same triangles are painted in the same order.
    const auto shapes = [](const Sprite* picture, Vec2 size, Color tint) {
        DrawList frame;
        Painter(frame, {}, {0, 0, 1280, 720}).Draw(picture, {0, 0, size.x, size.y}, Painter::kWhole, tint);
        std::vector<Vec2> corners;
        for (const DrawList::Batch& batch : frame.Batches()) {
            for (const int index : batch.indices) corners.push_back(batch.vertices[index].position);
        }
        return corners;
    };
    // The size of 1280 by 400 comes back at the end, after other sizes and a faded tint, to show
    // that what was drawn in between does not affect it.
    const struct {
        Vec2 size;
        Color tint;
    } cases[] = {
        {{640, 200}, {}}, {{1280, 400}, {}}, {{300, 90}, {}}, {{640, 200}, {1, 1, 1, 0.5f}}, {{1280, 400}, {}}};
    // Adding to the end of a deque does not move the elements already in it, so each copy keeps an
    // address of its own while the others exist.
    std::deque<Sprite> fresh;
    for (const auto& c : cases) {
        // A picture of its own has never been drawn, at any size.
        fresh.push_back(*shared);
        EXPECT_EQ(shapes(shared, c.size, c.tint), shapes(&fresh.back(), c.size, c.tint))
            << c.size.x << " by " << c.size.y;
    }
    Sprite changed = *shared;
    // Drawn once before its strips change, so that a covering remembered for this size would be at
    // hand and has to be given up.
    const std::vector<Vec2> before = shapes(&changed, {640, 200}, {});
    for (Sprite::Strip& strip : changed.strips) strip.top = strip.solidTop;
    EXPECT_NE(shapes(&changed, {640, 200}, {}), before) << "strips that changed are covered anew";
}

TEST(Rendering, LeavingOutHiddenPartsKeepsANarrowGapBetweenSolidShapes) {
    // Both solid shapes are as high as the screen, so the background shows in the gap alone. A
    // skyline kept too coarsely would close it.
    for (const float gap : {1.f, 3.f, 6.5f}) {
        const Rect screen{0, 0, 40, 20};
        DrawList frame;
        const Painter painter(frame, {}, screen);
        painter.DrawFromPage(nullptr, screen, {}, {0, 0, 1});
        painter.DrawFromPage(nullptr, {0, 0, 10, 20}, {}, {1, 0, 0}, Blend::Opaque);
        painter.DrawFromPage(nullptr, {10 + gap, 0, 30 - gap, 20}, {}, {1, 0, 0}, Blend::Opaque);
        frame.CropHidden(screen.width);

        const Bitmap picture = Rasterise(frame, 40, 20, {0, 0, 0});
        // Checks the whole pixels in the gap. For 6.5 these are 10 to 15; the middle of pixel 16
        // lies exactly on the second shape's edge at 16.5 and is left out.
        for (int x = 10; x < 10 + static_cast<int>(gap); ++x) {
            for (int y = 0; y < 20; ++y) EXPECT_EQ(picture.At(x, y), kBlue) << gap << ": " << x << ", " << y;
        }
        EXPECT_EQ(picture.At(9, 10), kRed);
    }
}

} // namespace
} // namespace engine
