/*
 * Draws its numbers from one shared generator, which starts from the system's random device unless
 * Seed restarts it.
 */
#include "engine/app/Random.h"

#include <random>

namespace engine {
namespace {

std::mt19937_64& Generator() {
    static std::mt19937_64 generator(std::random_device{}());
    return generator;
}

} // namespace

void Random::Seed(std::uint64_t seed) { Generator().seed(seed); }

float Random::Value() {
    constexpr std::uint64_t kTop = (1 << 24) - 1; // as many values as a float holds exactly
    return static_cast<float>(Generator()() & kTop) / kTop;
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened before subtracting, since a range from the lowest int to the highest would overflow
    // an int.
    const auto count = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Generator()() % count));
}

} // namespace engine
