#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/render/Bitmap.h"

namespace support {

/// Of two pictures of one size, the largest difference in any colour channel of any pixel.
inline int MostDifferent(const engine::Bitmap& a, const engine::Bitmap& b) {
    EXPECT_EQ(a.pixels.size(), b.pixels.size());
    int most = 0;
    for (std::size_t i = 0; i < std::min(a.pixels.size(), b.pixels.size()); ++i) {
        for (const auto channel : {&engine::Pixel::r, &engine::Pixel::g, &engine::Pixel::b}) {
            most = std::max(most, std::abs(a.pixels[i].*channel - b.pixels[i].*channel));
        }
    }
    return most;
}

} // namespace support
