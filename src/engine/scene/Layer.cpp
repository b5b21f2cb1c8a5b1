/*
 * Numbers layer names in the order of their first use, in one table shared by all layers, and
 * converts masks to and from template values.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <deque>

namespace engine {
namespace {

std::deque<std::string>& Names() {
    // A deque, because references handed out by `Name` must survive later additions at the end.
    static std::deque<std::string> names{"Default"};
    return names;
}

} // namespace

// An unknown name gives the table's size, which is the index it is about to take: with 3 names
// known, the fourth gets 3.
Layer::Layer(std::string_view name) : m_index(static_cast<int>(std::ranges::find(Names(), name) - Names().begin())) {
    if (m_index < std::ssize(Names())) return;
    if (m_index == kCount) throw ValueError("no room for the layer " + std::string(name));
    Names().emplace_back(name);
}

const std::string& Layer::Name() const { return Names()[m_index]; }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | Layer(name);
    return mask;
}

LayerMask LayerMask::FromBits(std::uint32_t bits) {
    LayerMask mask;
    mask.m_bits = bits;
    return mask;
}

Value ValueTraits<LayerMask>::To(LayerMask mask) { return mask.Bits(); }

LayerMask ValueTraits<LayerMask>::From(const Value& value) {
    // One name gives one bit, a number is taken as raw bits, and a table is read as a list of
    // names.
    if (value.IsText()) return Layer(value.Text());
    if (!value.IsTable()) return LayerMask::FromBits(value.As<std::uint32_t>());
    LayerMask mask;
    for (const Value& name : value.GetTable().items) mask = mask | Layer(name.Text());
    return mask;
}

} // namespace engine
