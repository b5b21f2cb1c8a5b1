#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// How high the screen is already covered by opaque shapes, going through a frame from front to back. A landscape is
/// layers that hide each other's feet, so leaving out what lies below this line saves most of its painting.
///
/// It is known for the middle of each column of pixels, as that is where a shape paints a pixel or not, so that even a
/// gap of one pixel between shapes shows what lies behind.
class Horizon {
public:
    explicit Horizon(float screenWidth);

    /// Cuts the hidden lower part off the batch's upright rectangles.
    void Crop(DrawList::Batch& batch) const;
    /// Raises the line by an opaque batch.
    void Raise(const DrawList::Batch& batch);

private:
    float LowestBetween(float left, float right) const;

    std::vector<float> m_heights;
};

} // namespace engine
