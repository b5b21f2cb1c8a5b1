#pragma once

#include <filesystem>
#include <string>

#include "engine/app/Math.h"
#include "engine/render/Bitmap.h"

struct SDL_Renderer;
union SDL_Event;

namespace engine {

class DrawList;

/// The game's window. Until it is opened, and when opened headless, it is a picture in memory that is only painted
/// for `ReadBack`, so tests can lay out and draw without any set-up.
///
/// Screen points, here and everywhere in the engine, are in pixels from the bottom left.
///
/// It draws the game's own pages, which are all of one pixel format: on the GL device it lets go of the programs for
/// video frames in planes as it opens, so a texture of such a format made on it would show its first plane alone.
class Window {
public:
    struct Settings {
        std::string title;
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool headless = false;
    };

    /// Throws when there is no display to open it on.
    static void Open(const Settings& settings);
    static void Close();
    static bool IsHeadless();
    /// The name of what does the drawing, such as "opengl".
    static std::string GraphicsName();
    static void HandleEvent(const SDL_Event& event);

    static int Width();
    static int Height();
    static Vec2 Size() { return Vec2(Width(), Height()); }
    static void SetSize(int width, int height);
    static bool IsFullscreen();
    static void SetFullscreen(bool fullscreen);

    /// Shows the scene, and waits for the display when it can. Does nothing headless.
    static void Draw();
    /// Throws when the file cannot be written.
    static void SaveScreenshot(const std::filesystem::path& file);

    /// Paints a frame without showing it. The picture is opaque.
    static Bitmap ReadBack(const DrawList& frame, Color background);

    /// The graphics card; null when there is none.
    static SDL_Renderer* Target();
    /// Changes whenever the target is closed, which takes all its textures with it.
    static int TargetGeneration();
};

} // namespace engine
