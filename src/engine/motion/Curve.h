#pragma once

#include <vector>

namespace engine {

/// A number that changes over time through keys. It glides through each key without overshooting it, so two equal
/// keys are a hold, and it keeps the first and the last value outside them.
class Curve {
public:
    enum class Style { Smooth, Linear, Step };
    struct Key {
        float time = 0;
        float value = 0;
        /// How the curve goes on to the next key.
        Style style = Style::Smooth;
    };

    /// There must be a key, and times must rise. With a `period` the last key leads round to the first.
    explicit Curve(std::vector<Key> keys, float period = 0);

    float At(float time) const;

private:
    std::vector<Key> m_keys;
    std::vector<float> m_slopes;
};

} // namespace engine
