/*
 * Checks the race camera and the background layers by stepping frames and measuring where things
 * end up. The camera tests move or run a racer in a flat TestRace and read the transform and size
 * that LevelCamera arrives at, with CameraTrigger paths supplying height and zoom. The parallax
 * tests place a Camera by hand, run a frame so that LevelParallax can follow it, and then measure
 * renderer bounds or captured pixels. Themes are swapped on one LevelParallax through Init and
 * Destroy, with a frame after each Destroy.
 */
#include "game/level/LevelCamera.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "game/characters/CharacterNetwork.h"
#include "game/level/scenery/Backgrounds.h"
#include "game/level/scenery/LevelParallax.h"
#include "game/level/scenery/Themes.h"
#include "support/engine/EngineTest.h"
#include "support/game/TestRace.h"
#include "support/engine/Pictures.h"

using namespace Trevalon;
using namespace support;

TEST(CameraTrigger, BlendsBetweenItsPointsAndHoldsBeyondThem) {
    const auto path = Spawn(R"(return object "Path" { position = { 100, 10 }, BoxCollider {}, CameraTrigger { points = {
        { position = { 0, 99 } }, { position = { 10, 4 }, zoomMult = 2 }, { position = { 20, 0 }, zoomMult = 3 } } } })")
                          ->GetComponent<CameraTrigger>();
    // The object stands at (100, 10), so the points land at x 100, 110 and 120. The first takes
    // the height passed in, 6, and not its own 99; the others get 10 + 4 = 14 and 10 + 0 = 10.
    path->UpdatePointsToWorldPositions(6);

    const struct {
        float x, y, zoom;
    } cases[] = {{90, 6, 1}, {105, 10, 1.5f}, {110, 14, 2}, {115, 12, 2.5f}, {500, 10, 3}};
    CameraOptions options;
    for (const auto& c : cases) {
        path->GetCameraOptionsFromX(options, c.x);
        EXPECT_FLOAT_EQ(options.Y, c.y) << c.x;
        EXPECT_FLOAT_EQ(options.zoom, c.zoom) << c.x;
    }
    // A single point has no neighbour to blend with, so its height must hold however far away x
    // is.
    path->points.resize(1);
    path->GetCameraOptionsFromX(options, 500);
    EXPECT_EQ(options.Y, 6);
}

TEST(LevelCamera, LeadsItsRacerAndMovesUpOrDownOnlyNearTheEdges) {
    const TestRace race({.bots = 0, .withPlayer = true, .flat = true});
    const auto camera = LevelCamera::Get();
    camera->Init();
    camera->SetCameraEndPosition({200, 0, 0});
    race.racers[0]->GetTransform()->SetPosition(Vec3(0));
    camera->SetTarget(race.racers[0]->View());
    camera->IncreaseFollowSpeed();

    const struct {
        Vec2 racer, camera;
    } cases[] = {{{10, 0}, {14.5f, 5.68f}},
                 {{20, 9}, {24.5f, 5.68f}},
                 {{30, 12}, {34.5f, 8.32f}},
                 {{40, -3}, {44.5f, 2.68f}},
                 {{250, 0}, {200, 5.68f}}};
    for (const auto& c : cases) {
        race.racers[0]->GetTransform()->SetPosition({c.racer, 0});
        RunSeconds(1.5f);
        EXPECT_LT(glm::distance(Vec2(camera->GetTransform()->Position()), c.camera), 0.05f) << c.racer.x;
    }
}

TEST(LevelCamera, EasesAsAPointThatStopsOnlyWhenItWouldPassItsAim) {
    const struct {
        Vec3 from, to, velocity;
        bool stops;
    } cases[] = {{{0, 0, 0}, {1, 0, 0}, {100, 0, 0}, true},
                 // Past the aim's x, but not past the aim as a whole.
                 {{0, 0, 0}, {1, 1, 0}, {100, 0, 0}, false},
                 {{0, 0, 0}, {1, 1, 0}, {0, 0, 0}, false}};
    for (const auto& c : cases) {
        // SmoothDamp updates the velocity it is given, so each case works on a copy.
        Vec3 velocity = c.velocity;
        const Vec3 next = engine::SmoothDamp(c.from, c.to, velocity, 0.3f, 0.02f);
        // A stop means both standing at the aim and having no velocity left. Arriving with speed
        // to spare would carry the point past the aim on the next step.
        EXPECT_EQ(Near(next, c.to) && velocity == Vec3(0), c.stops) << &c - cases;
    }
    Vec3 velocity(100, 0, 0);
    // Stopping each axis by itself would hold x at 1. Going beyond it shows that the axes are
    // judged together.
    EXPECT_GT(engine::SmoothDamp(Vec3(0), Vec3(1, 1, 0), velocity, 0.3f, 0.02f).x, 1);
}

TEST(LevelParallax, LeavesNoGapOnAnyScreenAtAnyZoomAnywhereInALevel) {
    TestRace::LoadLevelCatalogues();
    const auto camera = Template::Load("Prefabs/Levels/RaceCamera").Instantiate()->GetComponent<Camera>();
    const auto parallax = SceneObject::Create("Parallax")->AddComponent<LevelParallax>();

    for (const LevelTheme theme : {LevelTheme::JUNGLE, LevelTheme::EGYPT, LevelTheme::SNOW}) {
        parallax->Init(Themes::GetBackground(theme));
        for (const int width : {120, 160, 210}) {
            Window::SetSize(width, 90);
            // Each view packs the camera's x and y and, as z, its orthographic size, which is half
            // the height of the view.
            for (const Vec3& view : {Vec3(0, 5, 9), Vec3(333, -20, 7.68f), Vec3(777, 14, 10.4f)}) {
                camera->GetTransform()->SetPosition({view.x, view.y, 0});
                camera->orthographicSize = view.z;
                RunFrames(1);
                for (const auto& layer : parallax->GetObject()->Children()) {
                    // Both edges start at the camera's x and only grow outwards, so they give the
                    // layer's full extent. A hole between two tiles does not show here; the pixel
                    // count below is what finds it.
                    float left = view.x, right = view.x;
                    const auto tiles = layer->GetComponentsInChildren<Renderer>();
                    for (const auto& tile : tiles) {
                        left = std::min(left, tile->Bounds().x);
                        right = std::max(right, tile->Bounds().Max().x);
                    }
                    EXPECT_TRUE(tiles.empty() || (left <= camera->View().x && right >= camera->View().Max().x))
                        << layer->Name() << " at " << view.x << ", " << width;
                }
                // Opaque black stands for a spot that no layer covered. Background pictures used
                // here must therefore not draw that exact colour themselves.
                EXPECT_EQ(std::ranges::count(Rendering::Capture().pixels, Pixel{0, 0, 0, 255}), 0)
                    << view.x << ", " << width;
            }
        }
        parallax->Destroy();
        // The tiles must be gone before the count, and before the next theme is set up under the
        // same object.
        RunFrames(1);
        EXPECT_EQ(parallax->GetObject()->ChildCount(), 0);
    }
}

/// A layer grows as the camera zooms out, the more the farther it lies: by s(1 - f) of its start scale, where f is 1
/// for a layer at the level's depth and 0 at the parallax distance of 300, and s runs from 0.01 at the racing size
/// of 7.68 to 1 at twice that size, and is 0 below it.
TEST(LevelParallax, GrowsEachLayerWithTheZoomByItsDepth) {
    TestRace::LoadLevelCatalogues();
    const auto camera = Template::Load("Prefabs/Levels/RaceCamera").Instantiate()->GetComponent<Camera>();
    const auto parallax = SceneObject::Create("Parallax")->AddComponent<LevelParallax>();
    Window::SetSize(160, 90);
    const struct {
        float size;
        float s;
    } zooms[] = {{7.68f, 0.01f}, {9.0f, 0.1819f}, {10.752f, 0.41f}, {15.36f, 1}, {20, 1}, {6.5f, 0}};

    for (const LevelTheme theme : {LevelTheme::JUNGLE, LevelTheme::EGYPT, LevelTheme::SNOW}) {
        parallax->Init(Themes::GetBackground(theme));
        // Each layer's width with the growth divided out. The entry for 7.68 has to stay first in
        // zooms, because that round fills the map which the later ones compare against.
        std::map<std::string, float> atStart;
        for (const auto& zoom : zooms) {
            camera->GetTransform()->SetPosition({200, 4, 0});
            camera->orthographicSize = zoom.size;
            RunFrames(1);
            for (const auto& layer : parallax->GetObject()->Children()) {
                const auto tiles = layer->GetComponentsInChildren<Renderer>();
                if (tiles.empty()) continue;
                // This is 1 - f: about 0 at depth 0, 0.5 at 150 and 1 at 300. A layer at 150 seen
                // at size 10.752 should thus be 1 + 0.41 * 0.5 = 1.205 times its start width.
                const float farness = 1 - std::abs((300.001f - layer->GetTransform()->Position().z) / 300.001f);
                const float growth = 1 + zoom.s * farness;
                if (zoom.size == 7.68f) atStart[layer->Name()] = tiles[0]->Bounds().width / growth;
                EXPECT_NEAR(tiles[0]->Bounds().width, atStart[layer->Name()] * growth, atStart[layer->Name()] * 1e-3f)
                    << layer->Name() << " at size " << zoom.size;
            }
        }
        // If no layer had a renderer, the loop would skip them all and pass without checking
        // anything.
        EXPECT_FALSE(atStart.empty());
        parallax->Destroy();
        RunFrames(1);
    }
}

/// The sky keeps its place on screen and is larger than the view: its page holds only what can show, and the frame is
/// the same as from the whole page.
TEST(LevelParallax, TheSkyHoldsOnlyWhatTheViewShowsAndLooksTheSame) {
    TestRace::LoadLevelCatalogues();
    const auto camera = Template::Load("Prefabs/Levels/RaceCamera").Instantiate()->GetComponent<Camera>();
    const auto parallax = SceneObject::Create("Parallax")->AddComponent<LevelParallax>();

    for (const LevelTheme theme : {LevelTheme::JUNGLE, LevelTheme::SNOW}) {
        parallax->Init(Themes::GetBackground(theme));
        const auto sky = parallax->GetObject()->Find("Layer0_NoY")->GetComponentInChildren<SpriteRenderer>();
        ASSERT_TRUE(sky && sky->sprite);
        Texture& page = *sky->sprite->page;
        // 4:3, 16:9 and 21:9.
        const struct { int width, height; } screens[] = {{120, 90}, {160, 90}, {210, 90}};
        for (const auto& screen : screens) {
            Window::SetSize(screen.width, screen.height);
            for (const Vec3& view : {Vec3(0, 5, 9), Vec3(333, -20, 7.68f), Vec3(777, 14, 10.4f)}) {
                camera->GetTransform()->SetPosition({view.x, view.y, 0});
                camera->orthographicSize = view.z;
                RunFrames(1);
                const Bitmap cut = Rendering::Capture();
                const PixelRect held = page.Held();
                // The height has to be cut in every view, while the width may remain that of the
                // whole page.
                EXPECT_LT(held.height, page.Size().y) << screen.width << " at " << view.x;
                EXPECT_LE(held.width, page.Size().x) << screen.width << " at " << view.x;

                const Rect part = sky->shownPart;
                // The sprite's part and the page's held area change together, since the whole sky
                // can only be drawn from a page that holds all of it. No frame runs between the
                // two captures, so camera and layers stay where they were.
                sky->shownPart = Painter::kWhole;
                page.HoldOnly(Texture::kWhole);
                // Drawn filtered at a fifth of its size, the part's own corners can round a pixel or two a level apart
                // from the whole's.
                EXPECT_LE(support::MostDifferent(Rendering::Capture(), cut), 1) << screen.width << " at " << view.x;
                sky->shownPart = part;
                // Puts the cut back for the next view. The corners can swap order on the way into
                // page coordinates, hence the min and max before the rectangle is built.
                const Vec2 a = sky->sprite->PageUv(part.Min()), b = sky->sprite->PageUv(part.Max());
                page.HoldOnly(Rect::Between(glm::min(a, b), glm::max(a, b)));
            }
        }
        parallax->Destroy();
        RunFrames(1);
        EXPECT_EQ(page.Held().height, page.Size().y) << "shown whole elsewhere";
    }
}

TEST(LevelParallax, LeavesARepeatingLayerWithoutAPictureUntiled) {
    TestRace::LoadLevelCatalogues();
    const auto camera = Template::Load("Prefabs/Levels/RaceCamera").Instantiate()->GetComponent<Camera>();
    const auto parallax = SceneObject::Create("Parallax")->AddComponent<LevelParallax>();
    // A wrapping layer is normally repeated by the width of its picture, and this one has none.
    const Backgrounds backgrounds{{{.name = "Bare", .layers = {{.isWrapping = true, .depth = 100}}}}};
    parallax->Init(backgrounds.CreateBackground(0));

    camera->GetTransform()->SetPosition({500, 3, 0});
    RunFrames(2);
    const auto container = parallax->GetObject()->Find("Layer0");
    ASSERT_TRUE(container);
    EXPECT_EQ(container->ChildCount(), 1);
    const Vec3 placed = container->GetTransform()->Position();
    // Dividing by a width of zero would give an infinite or undefined position, which isfinite
    // rejects.
    EXPECT_TRUE(std::isfinite(placed.x) && std::isfinite(placed.y)) << placed.x;
}

/// A path that lowers the view and widens it at once: the camera eases down far faster than the view widens, so the
/// band holds by the view as drawn, or the racer would stand above the top edge until the size caught up.
TEST(LevelCamera, KeepsItsRacerInTheBandOfTheViewAsDrawnWhileAPathWidensIt) {
    TestRace race({.bots = 0, .withPlayer = true, .flat = true});
    const auto camera = LevelCamera::Get();
    const auto view = camera->GetComponent<Camera>();
    camera->Init();
    camera->SetCameraEndPosition({290, 0, 0});
    const auto racer = race.racers[0];
    camera->SetTarget(racer->View());
    camera->IncreaseFollowSpeed();
    race.Start();
    RunSeconds(1);

    const float x = racer->GetTransform()->Position().x;
    // The path starts 5 behind the racer and its second point lies 6 further on, so the racer is
    // one unit short of the full drop to -20 and the double zoom. Doubled braces are how fmt
    // writes a single one.
    const auto path = Spawn(fmt::format(R"(return object "Path" {{ position = {{ {}, 0 }}, BoxCollider {{}},
        CameraTrigger {{ points = {{ {{ position = {{ 0, 0 }} }}, {{ position = {{ 6, -20 }}, zoomMult = 2 }} }} }} }})",
                                        x - 5))
                          ->GetComponent<CameraTrigger>();
    camera->Trigger(path, racer->View()->ViewId());

    float closestToTop = 99, closestToBottom = 99;
    for (int frame = 0; frame < 180; ++frame) {
        // Steps one frame at a time, because the band could be broken for a few frames and be
        // right again by the end.
        RunFrames(1);
        const float cameraY = camera->GetTransform()->Position().y, size = view->orthographicSize;
        const float feet = racer->GetTransform()->Position().y;
        closestToTop = std::min(closestToTop, cameraY + size - feet);
        closestToBottom = std::min(closestToBottom, feet - (cameraY - size));
    }
    // The view must have come close to twice its size, 15.36, or the distances would have been
    // measured without the widening they are meant to test.
    EXPECT_GT(view->orthographicSize, 7.68f * 1.9f);
    EXPECT_GE(closestToTop, 4 - 1e-3f);
    EXPECT_GE(closestToBottom, 2 - 1e-3f);
}
