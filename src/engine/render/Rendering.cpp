/*
 * Builds a frame by picking the active renderers that the camera sees, leaving out those a canvas
 * draws, and having them painted in order into one shared draw list. Capture and Measure both go
 * through BuildFrame, so each replaces the frame built before.
 */
#include "engine/render/Rendering.h"

#include "engine/render/Camera.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace engine {

Bitmap Rendering::Capture(const Camera* camera) { return Window::ReadBack(BuildFrame(camera), Background(camera)); }

const DrawList& Rendering::BuildFrame(const Camera* camera) {
    const Affine screenFromWorld = camera ? camera->ScreenFromWorld() : Camera::MainScreenFromWorld();
    const Rect screen = Rect::Between({0, 0}, Window::Size());
    // The window taken back into the world, as the upright box around it, so a turned camera may
    // keep a few renderers just out of sight.
    const Rect view = screenFromWorld.Inverse().Bounds(screen);
    std::vector<Renderer*> visible;
    for (Renderer* renderer : Renderer::Active()) {
        if (renderer->Bounds().Overlaps(view) && !renderer->IsPartOfScreen()) visible.push_back(renderer);
    }

    // Reused by each call, so a reference returned earlier shows the new frame.
    static DrawList frame;
    frame.Clear();
    GlyphAtlas::Trim();
    Renderer::DrawInOrder(visible, Painter(frame, screenFromWorld, screen));
    frame.CropHidden(screen.width);
    return frame;
}

Color Rendering::Background(const Camera* camera) {
    if (!camera) camera = Camera::Main();
    return camera ? camera->backgroundColor : Color::Black();
}

Rendering::Statistics Rendering::Measure() {
    const DrawList& frame = BuildFrame();
    // An area of twice the window's gives an overdraw of 2.
    return {static_cast<int>(frame.Batches().size()), frame.TriangleCount(),
            frame.PaintedArea() / (Window::Width() * Window::Height())};
}

} // namespace engine
