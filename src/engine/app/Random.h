#pragma once

#include <cstdint>
#include <iterator>

namespace engine {

/// The only source of chance for game code, so that a run can be repeated from its seed. Not for secrets.
class Random {
public:
    static void Seed(std::uint64_t seed);

    /// From 0 to 1, both included.
    static float Value();
    /// Both ends included.
    static float Range(float min, float max);
    /// `max` is excluded; an empty range gives `min`.
    static int Range(int min, int max);

    /// One element of a list that is not empty.
    template <class List>
    static decltype(auto) Pick(List& list) {
        return list[Range(0, static_cast<int>(std::size(list)))];
    }
};

} // namespace engine
