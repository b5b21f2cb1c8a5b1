#include "game/level/LevelCamera.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Window.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterNetwork.h"
#include "game/level/scenery/Backgrounds.h"
#include "game/level/scenery/LevelParallax.h"
#include "game/level/scenery/Themes.h"
#include "support/engine/EngineTest.h"
#include "support/game/TestRace.h"

using namespace Trevalon;
using namespace support;

TEST(CameraTrigger, BlendsBetweenItsPointsAndHoldsBeyondThem) {
    const auto path = Spawn(R"(return object "Path" { position = { 100, 10 }, BoxCollider {}, CameraTrigger { points = {
        { position = { 0, 99 } }, { position = { 10, 4 }, zoomMult = 2 }, { position = { 20, 0 }, zoomMult = 3 } } } })")
                          ->GetComponent<CameraTrigger>();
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
    path->points.resize(1);
    path->GetCameraOptionsFromX(options, 500);
    EXPECT_EQ(options.Y, 6);
}

/// The band keeps the racer's body centre 4 below the top edge and its feet 2 above the bottom; a racer held high above
/// the ground widens the view until the ground shows 1 below the bottom edge's.
TEST(LevelCamera, LeadsItsRacerAndMovesUpOrDownOnlyNearTheEdges) {
    const TestRace race({.bots = 0, .withPlayer = true, .flat = true});
    const auto camera = LevelCamera::Get();
    camera->Init();
    camera->SetCameraEndPosition({200, 0, 0});
    const auto racer = race.racers[0];
    racer->GetTransform()->SetPosition(Vec3(0));
    const float centre = racer->Center->Position().y;
    ASSERT_GT(centre, 0.5f);
    camera->SetTarget(racer->View());
    camera->IncreaseFollowSpeed();
    RunSeconds(4); // until the size eases at the race's pace

    const float high = 12, widened = (high + centre + 4 + 1) / 2;
    const struct {
        Vec2 racer, camera;
        float size = 7.68f;
    } cases[] = {{{10, 0}, {14.5f, 5.68f}},
                 {{20, 9.36f - centre}, {24.5f, 5.68f}},
                 {{30, high}, {34.5f, high + centre + 4 - widened}, widened},
                 {{40, -3}, {44.5f, 2.68f}},
                 {{250, 0}, {200, 5.68f}}};
    for (const auto& c : cases) {
        racer->GetTransform()->SetPosition({c.racer, 0});
        RunSeconds(1.5f);
        EXPECT_LT(glm::distance(Vec2(camera->GetTransform()->Position()), c.camera), 0.05f) << c.racer.x;
        EXPECT_NEAR(camera->GetComponent<Camera>()->orthographicSize, c.size, 0.05f) << c.racer.x;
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
        Vec3 velocity = c.velocity;
        const Vec3 next = engine::SmoothDamp(c.from, c.to, velocity, 0.3f, 0.02f);
        EXPECT_EQ(Near(next, c.to) && velocity == Vec3(0), c.stops) << &c - cases;
    }
    Vec3 velocity(100, 0, 0);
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
            for (const Vec3& view : {Vec3(0, 5, 9), Vec3(333, -20, 7.68f), Vec3(777, 14, 10.4f)}) {
                camera->GetTransform()->SetPosition({view.x, view.y, 0});
                camera->orthographicSize = view.z;
                RunFrames(1);
                for (const auto& layer : parallax->GetObject()->Children()) {
                    float left = view.x, right = view.x;
                    const auto tiles = layer->GetComponentsInChildren<Renderer>();
                    for (const auto& tile : tiles) {
                        left = std::min(left, tile->Bounds().x);
                        right = std::max(right, tile->Bounds().Max().x);
                    }
                    EXPECT_TRUE(tiles.empty() || (left <= camera->View().x && right >= camera->View().Max().x))
                        << layer->Name() << " at " << view.x << ", " << width;
                }
                EXPECT_EQ(std::ranges::count(Rendering::Capture().pixels, Pixel{0, 0, 0, 255}), 0)
                    << view.x << ", " << width;
            }
        }
        parallax->Destroy();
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
        std::map<std::string, float> atStart;
        for (const auto& zoom : zooms) {
            camera->GetTransform()->SetPosition({200, 4, 0});
            camera->orthographicSize = zoom.size;
            RunFrames(1);
            for (const auto& layer : parallax->GetObject()->Children()) {
                const auto tiles = layer->GetComponentsInChildren<Renderer>();
                if (tiles.empty()) continue;
                const float farness = 1 - std::abs((300.001f - layer->GetTransform()->Position().z) / 300.001f);
                const float growth = 1 + zoom.s * farness;
                if (zoom.size == 7.68f) atStart[layer->Name()] = tiles[0]->Bounds().width / growth;
                EXPECT_NEAR(tiles[0]->Bounds().width, atStart[layer->Name()] * growth, atStart[layer->Name()] * 1e-3f)
                    << layer->Name() << " at size " << zoom.size;
            }
        }
        EXPECT_FALSE(atStart.empty());
        parallax->Destroy();
        RunFrames(1);
    }
}

/// Of two pictures of one size, the largest difference in any channel of any pixel.
int MostDifferent(const Bitmap& a, const Bitmap& b) {
    EXPECT_EQ(a.pixels.size(), b.pixels.size());
    int most = 0;
    for (size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i) {
        for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b}) {
            most = std::max(most, std::abs(a.pixels[i].*channel - b.pixels[i].*channel));
        }
    }
    return most;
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
                EXPECT_LT(held.height, page.Size().y) << screen.width << " at " << view.x;
                EXPECT_LE(held.width, page.Size().x) << screen.width << " at " << view.x;

                const Rect part = sky->shownPart;
                sky->shownPart = Painter::kWhole;
                page.HoldOnly(Texture::kWhole);
                // Drawn filtered at a fifth of its size, the part's own corners can round a pixel or two a level apart
                // from the whole's.
                EXPECT_LE(MostDifferent(Rendering::Capture(), cut), 1) << screen.width << " at " << view.x;
                sky->shownPart = part;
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
    const Backgrounds backgrounds{{{.name = "Bare", .layers = {{.isWrapping = true, .depth = 100}}}}};
    parallax->Init(backgrounds.CreateBackground(0));

    camera->GetTransform()->SetPosition({500, 3, 0});
    RunFrames(2);
    const auto container = parallax->GetObject()->Find("Layer0");
    ASSERT_TRUE(container);
    EXPECT_EQ(container->ChildCount(), 1);
    const Vec3 placed = container->GetTransform()->Position();
    EXPECT_TRUE(std::isfinite(placed.x) && std::isfinite(placed.y)) << placed.x;
}

/// The HUD lies along the top of the screen, so the racer keeps the band's margin to the top edge as drawn, also at
/// the top of a double jump and while a camera path changes the size.
TEST(LevelCamera, KeepsAJumpingRacerClearOfTheTopEdgeAsDrawn) {
    TestRace race({.bots = 0, .withPlayer = true, .flat = true});
    const auto camera = LevelCamera::Get();
    const auto view = camera->GetComponent<Camera>();
    camera->Init();
    camera->SetCameraEndPosition({290, 0, 0});
    const auto racer = race.racers[0];
    camera->SetTarget(racer->View());
    camera->IncreaseFollowSpeed();
    race.Start();
    RunSeconds(2);

    // A path that widens the view as the racer runs into it, so that the drawn size trails the one aimed for.
    const auto path = Spawn(R"(return object "Path" { position = { 60, 0 }, BoxCollider {}, CameraTrigger { points = {
        { position = { 0, 0 } }, { position = { 30, 0 }, zoomMult = 1.4 }, { position = { 60, 0 }, zoomMult = 0.9 } } } })")
                          ->GetComponent<CameraTrigger>();
    camera->Trigger(path, racer->View()->ViewId());

    float closest = 99;
    for (int jump = 0; jump < 12; ++jump) {
        racer->Network->SendRPC_Jump(false);
        for (int frame = 0; frame < 20; ++frame) {
            RunFrames(1);
            const float topEdge = camera->GetTransform()->Position().y + view->orthographicSize;
            closest = std::min(closest, topEdge - racer->GetTransform()->Position().y);
        }
        racer->Network->SendRPC_Jump(false);
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1);
            const float topEdge = camera->GetTransform()->Position().y + view->orthographicSize;
            closest = std::min(closest, topEdge - racer->GetTransform()->Position().y);
        }
    }
    EXPECT_GE(closest, 4 - 1e-3f);
}

/// High above the ground, at the top of a double jump, the view widens so that the ground still shows under a hero who
/// keeps its body clear of the HUD: on its own, on a speed boost, and just after being set back along the level.
TEST(LevelCamera, ShowsTheGroundUnderADoubleJumpWithTheHeroClearOfTheHud) {
    const struct {
        const char* name;
        float speed;
        float setBack;
    } cases[] = {{"plain", 1, 0}, {"boosted", 1.5f, 0}, {"set back", 1, 25}};
    for (const auto& c : cases) {
        TestRace race({.bots = 0, .withPlayer = true, .flat = true});
        const auto camera = LevelCamera::Get();
        const auto view = camera->GetComponent<Camera>();
        camera->Init();
        camera->SetCameraEndPosition({290, 0, 0});
        const auto racer = race.racers[0];
        camera->SetTarget(racer->View());
        camera->IncreaseFollowSpeed();
        race.Start();
        RunSeconds(5);
        racer->SpeedMultiplier = c.speed;
        if (c.setBack > 0) {
            const Vec3 at = racer->GetTransform()->Position();
            racer->GetTransform()->SetPosition(at - Vec3(c.setBack, 0, 0));
            RunSeconds(0.5f);
        }
        const float ground = racer->GetTransform()->Position().y;

        float headroom = 99, groundShown = 99, rise = 0;
        racer->Network->SendRPC_Jump(false);
        for (int frame = 0; frame < 80; ++frame) {
            if (frame == 24) racer->Network->SendRPC_Jump(false);
            RunFrames(1);
            const float cameraY = camera->GetTransform()->Position().y, size = view->orthographicSize;
            headroom = std::min(headroom, cameraY + size - racer->Center->Position().y);
            groundShown = std::min(groundShown, ground - (cameraY - size));
            rise = std::max(rise, racer->GetTransform()->Position().y - ground);
        }
        EXPECT_GT(rise, 11) << c.name;
        EXPECT_GE(headroom, 4 - 1e-3f) << c.name;
        EXPECT_GT(groundShown, 0) << c.name;
    }
}
