/*
 * Turns values into a flat run of bytes and back. The bytes carry no names or types, so both ends
 * must list the same fields in the same order. A record's Fields method passes its members to
 * whichever class it is given, which handles them left to right.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace protocol {

static_assert(std::endian::native == std::endian::little, "Numbers travel little-endian, as they lie in memory");

struct MalformedPacket : std::runtime_error {
    MalformedPacket() : std::runtime_error("Malformed packet") {}
};

/// Packs numbers, enumerations, texts, lists, maps and records that have a `Fields` method.
class WireWriter {
public:
    template <class... T>
    void operator()(const T&... values) {
        (Write(values), ...);
    }

    std::string Take() { return std::move(m_bytes); }

private:
    template <class T>
    void Write(const T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            m_bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else if constexpr (requires { value.size(); }) {
            Write(static_cast<uint32_t>(value.size()));
            for (const auto& element : value) Write(element);
        } else if constexpr (requires { value.second; }) {
            (*this)(value.first, value.second);
        } else {
            // One field list serves both directions, so it cannot be const; writing changes nothing.
            const_cast<T&>(value).Fields(*this);
        }
    }

    // Gives the same bytes as the element loop above, in one append: "hi" becomes 2, 0, 0, 0, then
    // its two letters.
    void Write(const std::string& text) {
        Write(static_cast<uint32_t>(text.size()));
        m_bytes += text;
    }

    std::string m_bytes;
};

/// Unpacks what WireWriter packed. Throws MalformedPacket where the bytes run out. Enumerations may hold any number.
class WireReader {
public:
    explicit WireReader(std::string_view bytes) : m_rest(bytes) {}

    template <class... T>
    void operator()(T&... values) {
        (Read(values), ...);
    }

    template <class T>
    T Next() {
        T value{};
        Read(value);
        return value;
    }

    void ExpectEnd() const {
        if (!m_rest.empty()) throw MalformedPacket();
    }

private:
    template <class T>
    void Read(T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
            std::memcpy(&value, Take(sizeof value).data(), sizeof value);
        else
            value.Fields(*this);
    }

    // A bool may hold only 0 or 1, so the byte is compared rather than copied in; 7 reads as true.
    void Read(bool& flag) { flag = Next<uint8_t>() != 0; }
    void Read(std::string& text) { text = Take(Next<uint32_t>()); }

    template <class T>
    void Read(std::vector<T>& list) {
        // Nothing is reserved from the count, which is only the packet's claim; elements are
        // appended to what the list already holds.
        for (auto left = Next<uint32_t>(); left > 0; --left) list.push_back(Next<T>());
    }

    template <class K, class V>
    void Read(std::map<K, V>& map) {
        // A repeated key is read into the same entry again.
        for (auto left = Next<uint32_t>(); left > 0; --left) Read(map[Next<K>()]);
    }

    // The view points into the bytes given to the constructor, which must outlive it. The check
    // comes first because substr would silently shorten an overlong count.
    std::string_view Take(size_t count) {
        if (count > m_rest.size()) throw MalformedPacket();
        const auto taken = m_rest.substr(0, count);
        m_rest.remove_prefix(count);
        return taken;
    }

    std::string_view m_rest;
};

} // namespace protocol
