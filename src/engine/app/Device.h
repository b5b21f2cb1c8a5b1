#pragma once

#include <string>
#include <string_view>

#include "engine/app/Math.h"

namespace engine {

enum class PhonePlatform { Android, Ios };

/// The machine that the game runs on, and what it is asked to pass for.
class Device {
public:
    static PhonePlatform Platform();
    static void SetPlatform(PhonePlatform platform);
    /// Whether to behave as inside the development editor.
    static bool IsEditor();
    static void SetEditor(bool editor);

    /// Made at first use and kept in the data folder.
    static std::string UniqueId();
    static std::string Model();
    /// What its owner has called the machine.
    static std::string Name();
    static std::string OperatingSystem();
    static int MemoryMegabytes();

    /// The drawable size in pixels; 1280x720 while there is no window. The window keeps it current.
    static Vec2 ScreenSize();
    static void SetScreenSize(Vec2 pixels);

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static void SetScreenSleep(bool allowed);

    /// Opens an http or https address in the player's browser and refuses anything else. Without a real window the
    /// address is only logged.
    static bool OpenUrl(std::string_view url);

    /// Ends the game after this frame. So do SIGTERM and SIGINT, once `QuitSignal::Listen` has run.
    static void Quit();
    static bool IsQuitting();
};

} // namespace engine
