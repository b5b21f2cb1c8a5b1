#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace apps {
class Launch;
}

namespace play {

class EventCounter;

/// Plays the game as a script tells it to, through the real input path. Its reflected methods are the script's
/// functions (see docs/testing.md); each runs frames until it is done, and throws when the script should fail.
class Driver {
public:
    /// Listens from now on, so make it before the game starts.
    Driver();

    /// Throws with the reason when the script fails or the game logs a fault.
    void Run(apps::Launch& game, bool fast, const std::filesystem::path& script, const engine::Table& arguments);

    void Wait(float seconds);
    void WaitUntil(const engine::Value& isDone, std::optional<float> seconds, std::optional<std::string> what);
    void WaitScreen(const std::string& name, std::optional<float> seconds);
    void WaitEvent(const std::string& name, std::optional<float> seconds);
    bool Visible(const std::string& screen) const;
    int Seen(const std::string& event) const;
    int Logged(const std::string& text) const;

    std::vector<std::string> Buttons() const;
    bool CanTap(const std::string& nameOrPath) const;
    void Tap(const std::string& nameOrPath);
    void TapAt(float x, float y);
    void Drag(float x1, float y1, float x2, float y2);
    void Wheel(float x, float y, int notches);
    void RightClick();
    void Key(const std::string& name);
    void TypeText(const std::string& text);
    std::string Text(const std::string& nameOrPath) const;
    /// The screen box of a control and all of its children that are on, as `left`, `top`, `right` and `bottom` from 0
    /// to 1 from the top left.
    engine::Table Bounds(const std::string& nameOrPath) const;

    engine::Value Game(const std::string& source) const;
    engine::Ref<engine::SceneObject> Find(const std::string& nameOrPath) const;
    std::vector<engine::Ref<engine::Component>> Components(const std::string& type,
                                                           engine::Ref<engine::SceneObject> below) const;
    engine::Value Class(const std::string& name) const;
    double Now() const;

    /// Runs frames until `isDone`, and gives what they cost.
    engine::Table Measure(const engine::Value& isDone);
    engine::Table Memory() const;

    void Screenshot(const std::string& file) const;
    void Resize(int width, int height);
    void Minimise(float seconds);
    void SkipTime(double seconds);

    /// Marks for scripts that play in several processes at once, kept as files in the folder `args.meeting`.
    void Announce(const std::string& mark, const std::string& text) const;
    std::optional<std::string> Announced(const std::string& mark) const;

private:
    void Frame();
    void Await(const std::function<bool()>& isDone, std::optional<float> seconds, const std::string& what);
    void Click(engine::Vec2 screenPoint);

    apps::Launch* m_game = nullptr;
    bool m_isFast = false;
    std::filesystem::path m_meetingFolder;
    std::shared_ptr<EventCounter> m_events;
    std::shared_ptr<struct LogRecord> m_log;
};

} // namespace play
