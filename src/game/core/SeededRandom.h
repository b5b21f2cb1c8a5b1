#pragma once

#include <array>
#include <cstdint>

namespace Trevalon {

/// Knuth's subtractive generator. Every client of a room builds its level from this sequence, so it must never change.
class SeededRandom {
public:
    explicit SeededRandom(int32_t seed);

    /// From 0 up to, but not including, `bound`.
    int32_t Below(int32_t bound);

private:
    static constexpr int kSize = 55;

    double Sample();

    /// Indexed from 1.
    std::array<int32_t, kSize + 1> m_state{};
    int m_read = 0;
    int m_lag = 31;
};

} // namespace Trevalon
