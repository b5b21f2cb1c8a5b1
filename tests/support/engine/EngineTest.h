#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"

/// Every test of the engine and the game starts with an empty data folder of its own, a fixed random seed and
/// tests/fixtures/ mounted over data/. It fails when a fault is logged that it did not take.
namespace support {

/// Frames of one fixed step each.
void RunFrames(int count);
void RunSeconds(float seconds);
/// Runs frames until `isDone`, at the pace of real time while replies are in flight. False when game time runs out.
bool RunUntil(const std::function<bool()>& isDone, float seconds = 20);

/// A copy of the template that `source` returns.
engine::Ref<engine::SceneObject> Spawn(std::string_view source);

/// The game's window on one of SDL's renderers for as long as it lives, so that pages really go to a "graphics card":
/// "software" needs no display. The renderer's choice is put back as it closes.
class DeviceWindow {
public:
    explicit DeviceWindow(const std::string& renderer = "software", int width = 1280, int height = 720);
    ~DeviceWindow();
    DeviceWindow(const DeviceWindow&) = delete;
    DeviceWindow& operator=(const DeviceWindow&) = delete;
};

/// How many of the lines logged so far contain `text`.
int TimesLogged(std::string_view text);
/// The faults logged since the last call. Taking them keeps them from failing the test.
std::vector<std::string> TakeFaults();

} // namespace support
