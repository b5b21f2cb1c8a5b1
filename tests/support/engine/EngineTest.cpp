/*
 * Gives tests the surroundings of a running engine and helpers to drive frames, spawn objects and
 * inspect the log. A global gtest environment makes a temporary data folder, seeds the random
 * numbers, mounts the fixtures and registers a log listener. That listener fills two lists shared
 * across this code: TimesLogged searches one, and TakeFaults empties the other. Faults still in
 * the list at tear-down become failures.
 */
#include "support/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <thread>

#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "engine/app/Loop.h"
#include "engine/app/Random.h"
#include "engine/app/Resources.h"
#include "engine/app/Time.h"
#include "engine/render/Window.h"

using namespace engine;

namespace support {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> lines;
std::vector<std::string> faults;

class Surroundings : public testing::Environment {
    void SetUp() override {
        std::string folder = (fs::temp_directory_path() / "trevalon-test-XXXXXX").string();
        // Rewrites the X's of the name in place, so the folder's real name is known only after
        // this call.
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        m_folder = folder;
        Files::SetDataFolder(m_folder);
        Random::Seed(1);
        Resources::Mount(fs::canonical(Resources::ContentFolder()).parent_path() / "tests" / "fixtures");
        Log::AddListener([](Log::Level level, std::string_view text) {
            lines.emplace_back(text);
            if (level == Log::Level::Fault) faults.emplace_back(text);
        });
    }

    void TearDown() override {
        for (const std::string& fault : TakeFaults()) ADD_FAILURE() << "Logged a fault: " << fault;
        // With an error code to fill, a failed removal does not throw.
        std::error_code ignored;
        fs::remove_all(m_folder, ignored);
    }

    fs::path m_folder;
};

// gtest owns and deletes the environment it is given, hence the release from the unique_ptr.
const auto* const surroundings = testing::AddGlobalTestEnvironment(std::make_unique<Surroundings>().release());

} // namespace

DeviceWindow::DeviceWindow(const std::string& renderer, int width, int height) {
    // Both variables must be set before the window opens, as SDL reads them when it starts its
    // video and its renderer.
    if (renderer == "software") setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", renderer.c_str(), 1);
    engine::Window::Open({.title = "test", .width = width, .height = height});
}

DeviceWindow::~DeviceWindow() {
    engine::Window::Close();
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_RENDER_DRIVER");
}

void RunFrames(int count) {
    for (int i = 0; i < count; ++i) Loop::Step();
}

// Rounds to the nearest frame, so that a quotient of 19.999 still runs 20 frames.
void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds / Time::FixedStep()))); }

bool RunUntil(const std::function<bool()>& isDone, float seconds) {
    // The condition is checked before the first step, so one that already holds runs no frame.
    for (const double end = Time::Now() + seconds; !isDone(); Loop::Step()) {
        if (Time::Now() >= end) return false;
        if (Loop::IsBusy()) std::this_thread::sleep_for(std::chrono::duration<float>(Time::FixedStep()));
    }
    return true;
}

Ref<SceneObject> Spawn(std::string_view source) {
    return Template::FromValue(Assets::Run(source, "test"), "test").Instantiate();
}

int TimesLogged(std::string_view text) {
    return static_cast<int>(
        std::ranges::count_if(lines, [text](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

} // namespace support
