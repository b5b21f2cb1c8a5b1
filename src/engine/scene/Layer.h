#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/reflect/Value.h"

namespace engine {

/// One of up to 32 named groups of objects, which casts and contacts filter by. A name is numbered at its first use.
class Layer {
public:
    static constexpr int kCount = 32;

    /// The layer "Default".
    Layer() = default;
    explicit Layer(std::string_view name);

    int Index() const { return m_index; }
    const std::string& Name() const;
    bool operator==(const Layer&) const = default;

private:
    int m_index = 0;
};

/// A set of layers; a template writes it as a list of names.
class LayerMask {
public:
    LayerMask() = default;
    LayerMask(Layer layer) : m_bits(1u << layer.Index()) {}
    static LayerMask Of(std::initializer_list<std::string_view> names);
    static LayerMask All() { return FromBits(~0u); }
    static LayerMask FromBits(std::uint32_t bits);

    std::uint32_t Bits() const { return m_bits; }
    bool Contains(Layer layer) const { return (m_bits >> layer.Index() & 1) != 0; }
    LayerMask operator|(LayerMask other) const { return FromBits(m_bits | other.m_bits); }
    LayerMask operator~() const { return FromBits(~m_bits); }

private:
    std::uint32_t m_bits = 0;
};

template <>
struct ValueTraits<LayerMask> : CustomTraits<LayerMask> {
    static Value To(LayerMask mask);
    static LayerMask From(const Value& value);
};

} // namespace engine
