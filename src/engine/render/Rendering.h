#pragma once

#include "engine/render/Bitmap.h"

namespace engine {

class Camera;
class DrawList;

/// Turns the scene into frames.
class Rendering {
public:
    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
        /// How often the average pixel is painted.
        float overdraw = 0;
    };

    /// A picture of the scene as it is now, through `camera` or else the main one. Works headless too.
    static Bitmap Capture(const Camera* camera = nullptr);

    /// All of a frame's work but the painting. The list lasts until the next frame is built.
    static const DrawList& BuildFrame(const Camera* camera = nullptr);
    static Color Background(const Camera* camera = nullptr);
    /// Builds a frame and counts it.
    static Statistics Measure();
};

} // namespace engine
