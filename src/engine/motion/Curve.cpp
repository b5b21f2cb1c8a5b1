/*
 * Samples a number between keys. The constructor works out a slope for each key once, and At finds
 * the two keys around a time and joins them in the style of the earlier one. m_slopes runs
 * parallel to m_keys.
 */
#include "engine/motion/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) { return (to.value - from.value) / (to.time - from.time); }

/// The harmonic mean of the slopes on both sides is never steep enough to overshoot; a turning point is flat.
float SlopeBetween(float before, float after) { return before * after > 0 ? 2 * before * after / (before + after) : 0; }

} // namespace

Curve::Curve(std::vector<Key> keys, float period) : m_keys(std::move(keys)) {
    const bool loops = period > 0 && m_keys.size() > 1;
    if (loops) {
        const Key first = m_keys.front(), last = m_keys.back();
        // Keys at 0, 0.25, 0.5 and 0.75 with a period of 1 gain one at 1 and one at -0.25, so the
        // seam has neighbours on both sides.
        if (last.time - first.time < period) {
            m_keys.push_back({first.time + period, first.value, first.style});
            m_keys.insert(m_keys.begin(), {last.time - period, last.value, last.style});
        }
    }
    const size_t last = m_keys.size() - 1;
    // Without a loop the end slopes stay 0, so a smooth curve starts and ends flat.
    m_slopes.resize(m_keys.size());
    for (size_t i = 1; i < last; ++i)
        m_slopes[i] = SlopeBetween(Slope(m_keys[i - 1], m_keys[i]), Slope(m_keys[i], m_keys[i + 1]));
    if (!loops) return;
    // With the added keys, each end repeats a key one period away and takes its slope. Otherwise
    // first and last are the same moment and share one.
    if (m_keys[last].time - m_keys[0].time > period * 1.0001f) {
        m_slopes[0] = m_slopes[last - 1];
        m_slopes[last] = m_slopes[1];
    } else {
        m_slopes[0] = m_slopes[last] = SlopeBetween(Slope(m_keys[last - 1], m_keys[last]), Slope(m_keys[0], m_keys[1]));
    }
}

float Curve::At(float time) const {
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    // A time that falls on a key belongs to the stretch after it, so a step changes right at its
    // key.
    size_t next = 1;
    while (m_keys[next].time <= time) ++next;
    const Key &from = m_keys[next - 1], &to = m_keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (from.style == Style::Step) return from.value;
    if (from.style == Style::Linear) return std::lerp(from.value, to.value, t);
    const float rest = 1 - t;
    // A cubic Hermite curve, where `span` scales the slopes to the stretch. With both slopes 0, a
    // quarter of the way from 0 to 1 gives 0.15625.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (m_slopes[next - 1] * rest - m_slopes[next] * t);
}

} // namespace engine
