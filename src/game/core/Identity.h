#pragma once

#include <memory>
#include <string>

#include "engine/reflect/Value.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Who observes an event or owns a timer: an object (`this`, a Ref), a shared record, a name such as "GameManager", or
/// `TypeOf<T>()`. Objects compare by instance id, so one that gets the address of a dead one is somebody else.
class Identity {
public:
    Identity() = default;
    Identity(const char* name) : m_value(name) {}
    Identity(std::string name) : m_value(std::move(name)) {}
    Identity(const Type& type) : m_value(type) {}
    Identity(const Object* object) : Identity(Handle(object)) {}
    Identity(const Handle& object);
    template <class T> Identity(const Ref<T>& object) : Identity(static_cast<const Handle&>(object)) {}
    /// Keeps the record alive. One that is an Object is the same identity as its `this`.
    template <class T> Identity(const std::shared_ptr<T>& record) : m_value(record) {
        if constexpr (std::is_base_of_v<Object, T>) m_object = Handle(record.get());
    }

    bool IsEmpty() const { return m_value.IsNil(); }
    /// Whether it is an object that has been destroyed.
    bool IsGone() const { return m_object.Id() != 0 && !m_object; }
    const Value& AsValue() const { return m_value; }

    bool operator==(const Identity& other) const;

private:
    Value m_value;
    Handle m_object;
};

} // namespace Trevalon
