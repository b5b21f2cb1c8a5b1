#pragma once

#include <functional>
#include <vector>

#include "game/core/Helpers.h"

namespace Trevalon {

/// One of the candidates, each as likely as its weight; the first when all weigh 0. Throws when there are none.
template <class T, class Weigh>
const T& PickByWeight(const std::vector<T>& candidates, Weigh weigh) {
    std::vector<float> weights;
    for (const T& candidate : candidates) weights.push_back(static_cast<float>(std::invoke(weigh, candidate)));
    return candidates.at(Helpers::WeightedRandomIndex(weights));
}

} // namespace Trevalon
