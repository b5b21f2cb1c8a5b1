#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/core/events/IGameEvent.h"

namespace engine {
class Label;
}

namespace Trevalon {

class LevelParallax;
struct NetworkPlayerData;

/// Stands in for the boot in a test scene: it starts what any screen needs, lays data/testbench/ over the content, and
/// shows the log. data/kit/bench.lua makes a scene around it.
class TestBench : public Component, public IGameEvent {
public:
    /// The component under test. Its object is switched on when the bench is ready.
    Ref<SceneObject> subject;
    /// Waits for an account on the backend, with the economy and the day's quests.
    bool logIn = false;
    /// The subject's reflected methods, by the key that calls each.
    std::map<std::string, std::string> keys;
    /// Both are optional. With a parallax, the scene's segments and background get the jungle's look.
    Ref<Label> console;
    Ref<LevelParallax> parallax;

    /// What racers need, with the skills as they are in the project folder, and the scene's race camera.
    static void StartRaceServices();
    /// Racers can only be made in a room.
    static void EnterOfflineRoom();
    static Ref<SceneObject> AddRacer(const NetworkPlayerData& racer, Vec3 position = Vec3(0));

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void ShowScenery();
    void LogIn();
    void OnLoggedIn();
    void ShowLine(std::string_view line);

    std::deque<std::string> m_lines;
};

} // namespace Trevalon
