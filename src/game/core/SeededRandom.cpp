/*
 * Draws a repeatable sequence of numbers from a seed. The constructor fills slots 1 to 55 and
 * mixes them. Each draw then replaces one slot with its difference to another and scales the
 * result, so the number of earlier draws decides what comes next.
 */
#include "game/core/SeededRandom.h"

#include <limits>
#include <stdexcept>

namespace Trevalon {
namespace {

constexpr int32_t kModulus = std::numeric_limits<int32_t>::max();
constexpr int32_t kSeedConstant = 161'803'398;
constexpr int kWarmUpRounds = 4;

/// Large seeds overflow, and must wrap alike everywhere.
int32_t WrappingMinus(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t ModularMinus(int32_t a, int32_t b) {
    const int32_t difference = WrappingMinus(a, b);
    // Brings a negative result back into range: 3 - 5 gives kModulus - 2.
    return difference < 0 ? difference + kModulus : difference;
}

} // namespace

SeededRandom::SeededRandom(int32_t seed) {
    int32_t previous = WrappingMinus(kSeedConstant, seed < 0 ? WrappingMinus(0, seed) : seed);
    int32_t next = 1;
    m_state[kSize] = previous;
    for (int i = 1; i < kSize; ++i) {
        // 21 and 55 share no factor, so the 54 steps fill slots 21, 42, 8 and so on, each of them
        // once.
        int32_t& slot = m_state[21 * i % kSize];
        slot = next;
        next = ModularMinus(previous, next);
        previous = slot;
    }
    for (int round = 0; round < kWarmUpRounds; ++round) {
        for (int i = 1; i <= kSize; ++i) m_state[i] = ModularMinus(m_state[i], m_state[1 + (i + 30) % kSize]);
    }
}

int32_t SeededRandom::Below(int32_t bound) {
    if (bound < 0) throw std::invalid_argument("Cannot draw below a negative bound");
    return static_cast<int32_t>(Sample() * bound);
}

double SeededRandom::Sample() {
    m_read = m_read % kSize + 1;
    // Stays 31 slots ahead around the ring: 1 goes with 32, 24 with 55, and 25 with 1.
    m_lag = m_lag % kSize + 1;
    m_state[m_read] = ModularMinus(m_state[m_read], m_state[m_lag]);
    return m_state[m_read] * (1.0 / kModulus);
}

} // namespace Trevalon
