/*
 * Keeps one reflection table for each C++ type asked for, found by type identity and, once
 * registered, by name. TypeWriter fills a table; Type merges its own entries with the inherited
 * ones when a list is first asked for; Instance pairs a table with an object's address and moves
 * that address to the declaring class before it runs an accessor. Merged lists are kept, so a
 * table and its bases must be complete before their first lookup, or later entries stay out.
 */
#include "engine/reflect/Type.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/app/Immortal.h"
#include "engine/reflect/Reflect.h"

namespace engine {
namespace {

// Tables, members and instances hold plain pointers to a Type, which stay valid because
// unordered_map never moves its elements, even when it rehashes.
struct Registry {
    std::unordered_map<std::type_index, Type> byIdentity;
    std::map<std::string, const Type*, std::less<>> byName;
};

Registry& Types() {
    static Immortal<Registry> registry;
    return *registry;
}

/// "Trevalon::Gate*" gives "Gate".
std::string PlainName(const std::type_info& info) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, nullptr), &std::free);
    std::string name = demangled ? demangled.get() : info.name();
    if (name.ends_with('*')) name.pop_back();
    // Looking backwards from the first '<' keeps scopes inside template arguments whole:
    // "a::Box<b::Item>" gives "Box<b::Item>". Without a '<' the whole name is searched.
    const std::size_t scope = name.rfind(':', name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 1);
}

template <class T>
std::vector<const T*> Extend(std::vector<const T*> inherited, const std::list<T>& own) {
    for (const T& entry : own) {
        // A redeclared entry takes the place of the inherited one, so the order holds: inherited
        // A, B with own B, C gives A, own B, C.
        const auto hidden = std::ranges::find(inherited, entry.name, &T::name);
        if (hidden != inherited.end()) {
            *hidden = &entry;
        } else {
            inherited.push_back(&entry);
        }
    }
    return inherited;
}

template <class T>
const T* FindNamed(const std::vector<const T*>& entries, std::string_view name) {
    for (const T* entry : entries) {
        if (entry->name == name) return entry;
    }
    return nullptr;
}

} // namespace

const Type& TypeOf(const std::type_info& info) {
    // The first request makes the entry, so a type can serve as a base or an attribute before its
    // own table is written, or without one. The name taken from the type identity serves until
    // TypeWriter replaces it.
    const auto [entry, isNew] = Types().byIdentity.try_emplace(info);
    if (isNew) entry->second.m_name = PlainName(info);
    return entry->second;
}

const Type* Type::Find(std::string_view name) {
    const auto found = Types().byName.find(name);
    return found == Types().byName.end() ? nullptr : found->second;
}

std::vector<const Type*> Type::DerivedFrom(const Type& base) {
    std::vector<const Type*> heirs;
    for (const auto& [name, type] : Types().byName) {
        if (type != &base && type->IsA(base)) heirs.push_back(type);
    }
    return heirs;
}

bool Type::IsA(const Type& base) const { return this == &base || (m_base && m_base->IsA(base)); }

// The merged lists are made at first use, because a base's table may be written after its heir's.
const std::vector<const Member*>& Type::Members() const {
    if (!m_members) m_members = Extend(m_base ? m_base->Members() : std::vector<const Member*>(), m_ownMembers);
    return *m_members;
}

const std::vector<const Method*>& Type::Methods() const {
    if (!m_methods) m_methods = Extend(m_base ? m_base->Methods() : std::vector<const Method*>(), m_ownMethods);
    return *m_methods;
}

const Member* Type::FindMember(std::string_view name) const { return FindNamed(Members(), name); }
const Method* Type::FindMethod(std::string_view name) const { return FindNamed(Methods(), name); }

std::optional<std::int64_t> Type::EnumValue(std::string_view name) const {
    const auto found = std::ranges::find(m_enumMembers, name, &EnumMember::name);
    return found == m_enumMembers.end() ? std::nullopt : std::optional(found->value);
}

std::string Type::EnumName(std::int64_t value) const {
    const auto found = std::ranges::find(m_enumMembers, value, &EnumMember::value);
    return found == m_enumMembers.end() ? std::to_string(value) : found->name;
}

Record Type::Create() const {
    if (!m_create) throw ValueError(m_name + " is no record that can be made from its reflection table");
    return {m_create(), this};
}

std::unique_ptr<Object> Type::CreateObject() const {
    if (!m_createObject) throw ValueError(m_name + " is no component that can be made from its reflection table");
    return m_createObject();
}

// Climbs one base at a time and lets each class convert the pointer, since a base may lie at
// another address than its heir. Passing a chain's end without meeting the base gives null.
void* Type::Upcast(void* self, const Type& base) const {
    if (this == &base) return self;
    return m_base ? m_base->Upcast(m_toBase(self), base) : nullptr;
}

// The nearest class that sets an order decides. Under a base with order 5, an heir that sets none
// gets 5, while one that sets 0 gets 0, which is why the field is optional.
int Type::Order() const { return m_order ? *m_order : m_base ? m_base->Order() : 0; }

std::optional<Instance> Instance::In(const Value& value) {
    if (Object* object = value.GetHandle().Target()) return Of(*object);
    if (const Record* record = value.GetRecord()) return Instance(record->data.get(), *record->type);
    if (const Type* type = value.GetType()) return Instance(nullptr, *type);
    return std::nullopt;
}

void* Instance::SelfFor(const Type& owner, bool isStatic) const {
    if (isStatic) return nullptr;
    // A missing object and an unrelated class both end as null and throw here, because the
    // accessors cast the pointer to the declaring class without checking it.
    void* self = m_self ? m_type->Upcast(m_self, owner) : nullptr;
    if (!self) throw ValueError("that member needs an instance of " + owner.Name());
    return self;
}

Value Instance::Get(const Member& member) const { return member.get(SelfFor(*member.owner, member.isStatic)); }

void Instance::Set(const Member& member, const Value& value) const {
    if (!member.set) throw ValueError(member.name + " is read-only");
    member.set(SelfFor(*member.owner, member.isStatic), value);
}

Value Instance::Call(const Method& method, std::span<const Value> arguments) const {
    return method.call(SelfFor(*method.owner, method.isStatic), arguments);
}

// The member must have a copy function: const fields, properties without a setter and static
// members have none, and calling an empty std::function throws std::bad_function_call.
void Instance::Copy(const Member& member, const Instance& from) const {
    member.copy(SelfFor(*member.owner, false), from.SelfFor(*member.owner, false));
}

Value Instance::Get(std::string_view name) const {
    const Member* member = m_type->FindMember(name);
    return member ? Get(*member) : Value();
}

bool Instance::Set(std::string_view name, const Value& value) const {
    const Member* member = m_type->FindMember(name);
    if (!member || !member->set) return false;
    Set(*member, value);
    return true;
}

std::optional<Value> Instance::Call(std::string_view name, std::span<const Value> arguments) const {
    const Method* method = m_type->FindMethod(name);
    if (!method) return std::nullopt;
    return std::optional<Value>(std::in_place, Call(*method, arguments));
}

TypeWriter::TypeWriter(const std::type_info& info, const char* name) : m_type(&const_cast<Type&>(TypeOf(info))) {
    m_type->m_name = name;
    m_type->m_isRegistered = true;
    // Writing the same type under the same name again passes, but a second type with that name
    // throws. REFLECT runs this during static initialization, where an uncaught exception ends the
    // program.
    if (Types().byName.try_emplace(name, m_type).first->second != m_type) {
        throw std::logic_error(std::string("Two reflected types are named ") + name);
    }
}

void TypeWriter::SetBase(const Type& base, void* (*toBase)(void*)) {
    m_type->m_base = &base;
    m_type->m_toBase = toBase;
}

void TypeWriter::SetFactories(std::shared_ptr<void> (*create)(), std::unique_ptr<Object> (*createObject)()) {
    m_type->m_create = create;
    m_type->m_createObject = createObject;
}

void TypeWriter::SetOrder(int order) { m_type->m_order = order; }

void TypeWriter::AddField(const char* name, std::ptrdiff_t offset, const Accessors& accessors) {
    // The offset counts from the declaring class, so the accessors need the address that SelfFor
    // has converted. They copy the function pointers, as the Accessors passed in may be a
    // temporary.
    const auto field = [offset](void* self) { return static_cast<std::byte*>(self) + offset; };
    Member& member = m_type->m_ownMembers.emplace_back(Member{name, m_type, &accessors.shape()});
    member.get = [field, get = accessors.get](void* self) { return get(field(self)); };
    if (!accessors.set) return;
    member.set = [field, set = accessors.set](void* self, const Value& value) { set(field(self), value); };
    member.copy = [field, copy = accessors.copy](void* to, void* from) { copy(field(to), field(from)); };
}

void TypeWriter::AddStaticField(const char* name, const void* address, const Accessors& accessors) {
    Member& member = m_type->m_ownMembers.emplace_back(Member{name, m_type, &accessors.shape()});
    member.isStatic = true;
    member.get = [address, get = accessors.get](void*) { return get(address); };
    if (!accessors.set) return;
    // Casting const away is sound because AccessorsOf supplies a setter only for a type that is
    // not const; constants have returned above.
    member.set = [address, set = accessors.set](void*, const Value& value) { set(const_cast<void*>(address), value); };
}

Member& TypeWriter::AddProperty(const char* name, const Shape& shape, bool isStatic) {
    return m_type->m_ownMembers.emplace_back(Member{name, m_type, &shape, true, isStatic});
}

Method& TypeWriter::AddMethod(const char* name, std::initializer_list<const Shape*> parameters, bool isStatic) {
    return m_type->m_ownMethods.emplace_back(Method{name, m_type, isStatic, parameters});
}

void TypeWriter::AddEnumMember(const char* name, std::int64_t value) { m_type->m_enumMembers.push_back({name, value}); }

// At least one member must have been added. Adding a method does not change which member this is,
// so ReadOnly, Transient and Mark after a Method call still act on the member before it.
Member& TypeWriter::LastMember() { return m_type->m_ownMembers.back(); }

const Value& TypeWriter::Argument(std::span<const Value> arguments, std::size_t index) {
    // Static, so that the returned reference outlives the call. With one argument for three
    // parameters, indexes 1 and 2 both get this nil.
    static const Value nil;
    return index < arguments.size() ? arguments[index] : nil;
}

} // namespace engine
