/*
 * Gives each object a fresh id and a slot in a shared table, and lets a handle find its target
 * only while the slot still holds its id. An object with id 5 in slot 2 may give way to one with
 * id 6 there, and old handles then see 6 instead of 5 and yield null.
 */
#include "engine/reflect/Object.h"

#include <stdexcept>

#include "engine/app/Immortal.h"
#include "engine/reflect/Type.h"

namespace engine {
namespace {

std::vector<std::uint32_t>& FreeSlots() {
    static Immortal<std::vector<std::uint32_t>> slots;
    return *slots;
}

} // namespace

Handle::Slot* Handle::slots = nullptr;

Handle::Handle(const Object* object) {
    if (object) *this = object->m_handle;
}

void Handle::ThrowMissing(const std::type_info& pointerType) const {
    throw std::runtime_error((m_id ? "Followed a handle to a destroyed " : "Followed an empty handle to ") +
                             TypeOf(pointerType).Name());
}

Object::Object() {
    static Immortal<std::vector<Handle::Slot>> allSlots;
    static int lastId = 0;

    m_handle.m_id = ++lastId;
    if (FreeSlots().empty()) {
        m_handle.m_slot = static_cast<std::uint32_t>((*allSlots).size());
        (*allSlots).emplace_back();
        Handle::slots = (*allSlots).data();
    } else {
        m_handle.m_slot = FreeSlots().back();
        FreeSlots().pop_back();
    }
    Handle::slots[m_handle.m_slot] = {this, m_handle.m_id};
}

Object::~Object() { Expire(); }

const Type& Object::GetType() const { return TypeOf(typeid(*this)); }

void Object::Expire() {
    // A class may expire early and be destroyed later; this test keeps the slot from being queued
    // twice.
    if (!m_handle) return;
    Handle::slots[m_handle.m_slot] = {};
    FreeSlots().push_back(m_handle.m_slot);
}

} // namespace engine
