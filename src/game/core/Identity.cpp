/*
 * Makes an identity from an object handle and compares two of them, by instance id before anything
 * else.
 */
#include "game/core/Identity.h"

namespace Trevalon {

Identity::Identity(const Handle& object) : m_object(object) {
    // A handle with id 0 leaves the value nil, so IsEmpty holds for it.
    if (object.Id() != 0) m_value = Value(object);
}

bool Identity::operator==(const Identity& other) const {
    return m_object.Id() == other.m_object.Id() && (m_object.Id() != 0 || m_value == other.m_value);
}

} // namespace Trevalon
