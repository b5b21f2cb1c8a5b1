#pragma once

#include <cstdint>
#include <vector>

#include "engine/reflect/Value.h"
#include "game/core/Prelude.h"

/// Property types that LuaReader and LuaWriter know besides those of the engine.
namespace Trevalon {

/// A colour as four bytes.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;

    bool operator==(const Color32&) const = default;
};

/// An amount that is always finite, and is written without an exponent.
struct Decimal {
    double value = 0;

    bool operator==(const Decimal&) const = default;
};

enum class ArrayRank1 {};
enum class ArrayRank2 {};

/// A list that is written without a comma after its last element.
template <class T> struct Array : std::vector<T> {
    using std::vector<T>::vector;
};

/// Rows of equal length: reading pads the short ones.
template <class T> struct Array2D : std::vector<Array<T>> {
    using std::vector<Array<T>>::vector;
};

} // namespace Trevalon

namespace engine {

template <> struct ValueTraits<Trevalon::Color32> : CustomTraits<Trevalon::Color32> {
    static Value To(Trevalon::Color32 c) { return std::vector{c.r, c.g, c.b, c.a}; }
    static Trevalon::Color32 From(const Value& value) {
        auto bytes = value.As<std::vector<uint8_t>>();
        bytes.resize(4);
        return {bytes[0], bytes[1], bytes[2], bytes[3]};
    }
};

template <> struct ValueTraits<Trevalon::Decimal> : CustomTraits<Trevalon::Decimal> {
    static Value To(Trevalon::Decimal amount) { return amount.value; }
    static Trevalon::Decimal From(const Value& value) { return {value.As<double>()}; }
};

/// The shape is a list's, with the rank as its type.
template <class A, class Rank> struct ArrayTraits : ValueTraits<std::vector<typename A::value_type>> {
    using Element = typename A::value_type;

    static Shape MakeShape() { return {Shape::Kind::List, &TypeOf<Rank>(), &ShapeOf<Element>()}; }
    static A From(const Value& value) {
        const auto elements = value.As<std::vector<Element>>();
        return A(elements.begin(), elements.end());
    }
};

template <class T> struct ValueTraits<Trevalon::Array<T>> : ArrayTraits<Trevalon::Array<T>, Trevalon::ArrayRank1> {};
template <class T> struct ValueTraits<Trevalon::Array2D<T>> : ArrayTraits<Trevalon::Array2D<T>, Trevalon::ArrayRank2> {};

} // namespace engine
