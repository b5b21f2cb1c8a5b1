// Draws a segment or a whole level as a PNG; see docs/levels.md.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>

#include "engine/app/Loop.h"
#include "engine/physics/Collider.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/Window.h"
#include "game/core/timing/Timer.h"
#include "game/economy/GameBalance.h"
#include "game/level/LevelCamera.h"
#include "game/level/LevelGenerator.h"
#include "game/level/LevelSegment.h"
#include "game/level/LevelSegmentConnection.h"
#include "game/level/scenery/LevelParallax.h"
#include "game/level/scenery/Themes.h"
#include "game/level/triggers/JumpTrigger.h"
#include "game/level/triggers/ObstacleTrigger.h"
#include "game/shell/Globals.h"

using namespace Trevalon;

namespace {

constexpr float kPixelsPerUnit = 18;
constexpr float kRowWidth = 110;
constexpr float kRowHeight = 32;
/// How far a row's middle is above the road.
constexpr float kRowLift = 4;
constexpr Color kPaper{0.75f, 0.87f, 0.93f};

struct Options {
    std::string name;
    std::string file;
    int seed = 1;
    bool volumes = false;
    std::optional<float> racerX;
    std::pair<int, int> size{1280, 720};
};

/// Deadly volumes in red with their respawn points in green, and jump hints in blue.
class VolumeOverlay : public Renderer {
public:
    Rect Bounds() const override { return Camera::Main()->View(); }

    void Draw(const Painter& painter) override {
        const auto fill = [world = painter.InWorldSpace()](Rect rect, Color color) {
            world.Draw(nullptr, rect, Painter::kWhole, color);
        };
        for (const auto& obstacle : Scene::FindComponents<ObstacleTrigger>(Search::IncludeInactive)) {
            const Vec3 respawn = obstacle->RespawnPosition();
            fill(obstacle->GetComponent<Collider>()->Bounds(), {1, 0, 0, 0.35f});
            fill({respawn.x - 0.3f, respawn.y, 0.6f, 2.3f}, {0, 0.6f, 0, 0.8f});
        }
        for (const auto& hint : Scene::FindComponents<JumpTrigger>())
            fill(hint->GetComponent<Collider>()->Bounds(), {0, 0.2f, 1, 0.5f});
    }
};

void LoadCatalogues() {
    Timer::Init();
    GameBalance::Init();
    Themes::Init(Assets::Load<LevelAssets>("Data/LevelAssets"), Assets::Load<Backgrounds>("Data/Backgrounds"));
    LevelSegmentList::Init(Assets::Load<LevelSegmentList>("Data/LevelSegmentList"));
}

LevelTheme WorldOf(const std::string& name) {
    for (const LevelTheme theme : {LevelTheme::JUNGLE, LevelTheme::EGYPT, LevelTheme::SNOW}) {
        if (name.starts_with(Themes::GetThemeName(theme))) return theme;
    }
    throw std::runtime_error(name + " does not begin with the name of a world");
}

Ref<SceneObject> Build(const Options& options, LevelTheme theme) {
    if (options.name == Themes::GetThemeName(theme))
        return LevelGenerator::GenerateLevel(options.seed, Globals::MAX_LEVEL, Globals::LEVEL_LENGTH, theme);

    for (const std::string& folder : {Globals::PATH_LEVEL_SEGMENTS, Globals::PATH_LEVEL_SEGMENTS_SPECIAL}) {
        if (!Assets::Exists(folder + "/" + options.name)) continue;
        const Ref<SceneObject> segment = Template::Load(folder + "/" + options.name).Instantiate();
        segment->GetComponent<LevelSegment>()->ApplyTheme(theme);
        return segment;
    }
    throw std::runtime_error("There is no segment " + options.name);
}

/// What the camera's path makes of a racer at x.
CameraOptions FramingAt(Ref<SceneObject> level, float x) {
    CameraOptions framing{.zoom = 1, .Y = kRowLift};
    for (const auto& path : level->GetComponentsInChildren<CameraTrigger>()) {
        if (path->points.empty() || path->GetComponent<Collider>()->Bounds().x > x) continue;
        path->UpdatePointsToWorldPositions(path->GetTransform()->TransformPoint(path->points[0].position).y);
        path->GetCameraOptionsFromX(framing, x);
    }
    return framing;
}

Bitmap DrawRaceFrame(Ref<SceneObject> level, Camera& camera, LevelTheme theme, const Options& options) {
    Window::SetSize(options.size.first, options.size.second);
    const CameraOptions framing = FramingAt(level, *options.racerX);
    SceneObject::Create("Parallax")->AddComponent<LevelParallax>()->Init(Themes::GetBackground(theme));
    camera.orthographicSize *= framing.zoom;
    camera.GetTransform()->SetPosition({*options.racerX + LevelCamera::kLead, framing.Y, 0});
    Loop::Step();
    return Rendering::Capture();
}

/// In rows, like the lines of a page.
Bitmap DrawWhole(Ref<SceneObject> level, Camera& camera) {
    Window::SetSize(kRowWidth * kPixelsPerUnit, kRowHeight * kPixelsPerUnit);
    camera.orthographicSize = kRowHeight / 2;
    camera.backgroundColor = kPaper;
    Loop::Step();

    const auto segments = level->GetComponentsInChildren<LevelSegment>();
    const float end = segments.back()->EndSegment()->GetTransform()->Position().x;
    Bitmap page;
    for (float x = segments.front()->StartSegment()->GetTransform()->Position().x; x < end; x += kRowWidth) {
        const float height = (FramingAt(level, x).Y + FramingAt(level, x + kRowWidth / 2).Y) / 2;
        camera.GetTransform()->SetPosition({x + kRowWidth / 2, height, 0});
        const Bitmap row = Rendering::Capture();
        page.width = row.width;
        page.height += row.height;
        page.pixels.insert(page.pixels.end(), row.pixels.begin(), row.pixels.end());
    }
    return page;
}

void Draw(const Options& options) {
    LoadCatalogues();
    const LevelTheme theme = WorldOf(options.name);
    const Ref<Camera> camera = Template::Load("Prefabs/Levels/RaceCamera").Instantiate()->GetComponent<Camera>();
    const Ref<SceneObject> level = Build(options, theme);
    if (options.volumes) SceneObject::Create("Volumes")->AddComponent<VolumeOverlay>();
    (options.racerX ? DrawRaceFrame(level, *camera, theme, options) : DrawWhole(level, *camera)).SavePng(options.file);
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws a segment or a whole level.");
    app.add_option("name", options.name, "A segment (Jungle_Hurdles) or a world (Jungle)")->required();
    app.add_option("file", options.file, "The PNG to write")->required();
    app.add_option("--seed", options.seed, "The level's seed");
    app.add_flag("--volumes", options.volumes, "Show deadly volumes, respawn points and jump hints");
    app.add_option("--at", options.racerX, "Draw what the race camera shows of a racer at this x");
    app.add_option("--size", options.size, "That frame's WxH")->delimiter('x');
    CLI11_PARSE(app, argc, argv);

    try {
        Draw(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
