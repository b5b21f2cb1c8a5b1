#pragma once

#include <list>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Value.h"

namespace engine {

/// A field or a property. `self` points at an object of the declaring class, and is ignored by static members.
struct Member {
    std::string name;
    const Type* owner = nullptr;
    const Shape* shape = nullptr;
    bool isProperty = false;
    bool isStatic = false;
    /// Left out when an object is copied.
    bool isTransient = false;

    std::function<Value(void* self)> get;
    /// Empty when read-only.
    std::function<void(void* self, const Value&)> set;
    std::function<void(void* to, void* from)> copy;

    /// Notes for tools, one record each.
    std::vector<Record> attributes;

    const Record* FindAttribute(const Type& type) const {
        for (const Record& attribute : attributes) {
            if (attribute.type == &type) return &attribute;
        }
        return nullptr;
    }
};

struct Method {
    std::string name;
    const Type* owner = nullptr;
    bool isStatic = false;
    std::vector<const Shape*> parameters;
    /// Missing arguments are nil and surplus ones are ignored.
    std::function<Value(void* self, std::span<const Value>)> call;
};

struct EnumMember {
    std::string name;
    std::int64_t value;
};

/// The reflection table of a class or enum; Reflect.h says how to write one.
class Type {
public:
    static const Type* Find(std::string_view name);
    /// The registered types that derive from `base`, by name.
    static std::vector<const Type*> DerivedFrom(const Type& base);

    const std::string& Name() const { return m_name; }
    const Type* Base() const { return m_base; }
    bool IsRegistered() const { return m_isRegistered; }
    /// Whether it is `base` or derives from it.
    bool IsA(const Type& base) const;
    bool operator==(const Type& other) const { return this == &other; }

    /// In declaration order, inherited ones first. A redeclared name is listed once.
    const std::vector<const Member*>& Members() const;
    const std::vector<const Method*>& Methods() const;
    const Member* FindMember(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;

    const std::vector<EnumMember>& EnumMembers() const { return m_enumMembers; }
    std::optional<std::int64_t> EnumValue(std::string_view name) const;
    /// The number as text when no member has it.
    std::string EnumName(std::int64_t value) const;

    /// A default-constructed shared instance. Throws for a class that cannot be made so.
    Record Create() const;
    /// The same for the scene, which owns its components alone.
    std::unique_ptr<Object> CreateObject() const;

    /// `self`, an object of this class, as a `base`; null when it is none.
    void* Upcast(void* self, const Type& base) const;

    /// Where components of this class and its heirs run within each pass; lower is earlier, and the default is 0.
    int Order() const;

private:
    friend const Type& TypeOf(const std::type_info&);
    friend class TypeWriter;

    std::string m_name;
    bool m_isRegistered = false;
    const Type* m_base = nullptr;
    void* (*m_toBase)(void*) = nullptr;
    std::shared_ptr<void> (*m_create)() = nullptr;
    std::unique_ptr<Object> (*m_createObject)() = nullptr;
    std::optional<int> m_order;
    // Lists, whose entries stay where they are as more are written. Most types have no methods and few members, or
    // none: a deque sets aside more than a kilobyte for each type before its first entry, hundreds of kilobytes in all.
    std::list<Member> m_ownMembers;
    std::list<Method> m_ownMethods;
    std::vector<EnumMember> m_enumMembers;
    mutable std::optional<std::vector<const Member*>> m_members;
    mutable std::optional<std::vector<const Method*>> m_methods;
};

/// Some object together with the table of its actual class: the way to reach members by name. It owns nothing.
class Instance {
public:
    /// A null `self` reaches the static members only.
    Instance(void* self, const Type& type) : m_self(self), m_type(&type) {}

    template <class T>
    static Instance Of(T& object) {
        auto* self = const_cast<std::remove_const_t<T>*>(&object);
        if constexpr (std::is_polymorphic_v<T>) {
            const Type& actual = TypeOf(typeid(object));
            if (actual.IsRegistered()) return {dynamic_cast<void*>(self), actual};
        }
        return {self, TypeOf<T>()};
    }
    /// Of a living object, a record or a type; none for other values.
    static std::optional<Instance> In(const Value& value);

    const Type& GetType() const { return *m_type; }

    Value Get(const Member& member) const;
    void Set(const Member& member, const Value& value) const;
    Value Call(const Method& method, std::span<const Value> arguments = {}) const;
    /// Assigns the member from another instance of the same class.
    void Copy(const Member& member, const Instance& from) const;

    /// Nil when there is no such member.
    Value Get(std::string_view name) const;
    /// False when there is no such writable member; throws `ValueError` for a value of the wrong kind.
    bool Set(std::string_view name, const Value& value) const;
    /// None when there is no such method.
    std::optional<Value> Call(std::string_view name, std::span<const Value> arguments = {}) const;

private:
    void* SelfFor(const Type& owner, bool isStatic) const;

    void* m_self;
    const Type* m_type;
};

template <class E>
std::string EnumName(E value) {
    return TypeOf<E>().EnumName(static_cast<std::int64_t>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = TypeOf<E>().EnumValue(name);
    return value ? std::optional<E>(static_cast<E>(*value)) : std::nullopt;
}

} // namespace engine
