#pragma once

#include <bit>

#include "engine/reflect/Type.h"

/// Registers a class, in its own source file and namespace; the base is optional:
///
///     REFLECT(Gate, Component).Field("openSeconds", &Gate::openSeconds).Method("Open", &Gate::Open);
///
/// To name private members, the class declares `friend struct GateReflection;`. Every component that stands in a
/// template needs a table, and a copy of it gets exactly the fields and writable properties listed there.
#define REFLECT(Class, ...)                               \
    struct Class##Reflection {                            \
        static const ::engine::TypeWriter table;          \
    };                                                    \
    const ::engine::TypeWriter Class##Reflection::table = \
        ::engine::ClassWriter<Class __VA_OPT__(, ) __VA_ARGS__>(#Class)

/// Registers an enum's member names, in any source file: `REFLECT_ENUM(Side, {"LEFT", Side::LEFT}, ...);`
#define REFLECT_ENUM(Enum, ...) \
    static const ::engine::TypeWriter Enum##Reflection = ::engine::EnumWriter<Enum>(#Enum, {__VA_ARGS__})

namespace engine {

/// The part of writing a table that does not depend on the class, kept out of line so that tables compile quickly.
class TypeWriter {
protected:
    struct Accessors {
        const Shape& (*shape)();
        Value (*get)(const void* field);
        void (*set)(void* field, const Value&);
        void (*copy)(void* to, const void* from);
    };

    template <class T>
    static constexpr Accessors AccessorsOf() {
        using Plain = std::remove_const_t<T>;
        Accessors accessors{&ShapeOf<Plain>, [](const void* field) { return ToValue(*static_cast<const T*>(field)); }};
        if constexpr (!std::is_const_v<T>) {
            accessors.set = [](void* field, const Value& value) { *static_cast<T*>(field) = value.As<T>(); };
            accessors.copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
        }
        return accessors;
    }

    template <class R, class... Parameters, class Callable>
    static Value Invoke(const Callable& callable, std::span<const Value> arguments) {
        return [&]<std::size_t... i>(std::index_sequence<i...>) {
            if constexpr (std::is_void_v<R>) {
                callable(Argument(arguments, i).template As<std::remove_cvref_t<Parameters>>()...);
                return Value();
            } else {
                return ToValue(callable(Argument(arguments, i).template As<std::remove_cvref_t<Parameters>>()...));
            }
        }
        (std::index_sequence_for<Parameters...>());
    }

    TypeWriter(const std::type_info& info, const char* name);

    void SetBase(const Type& base, void* (*toBase)(void*));
    void SetFactories(std::shared_ptr<void> (*create)(), std::unique_ptr<Object> (*createObject)());
    void SetOrder(int order);
    void AddField(const char* name, std::ptrdiff_t offset, const Accessors& accessors);
    void AddStaticField(const char* name, const void* address, const Accessors& accessors);
    Member& AddProperty(const char* name, const Shape& shape, bool isStatic);
    Method& AddMethod(const char* name, std::initializer_list<const Shape*> parameters, bool isStatic);
    void AddEnumMember(const char* name, std::int64_t value);
    Member& LastMember();

private:
    static const Value& Argument(std::span<const Value> arguments, std::size_t index);

    Type* m_type;
};

template <class C, class Base = void>
class ClassWriter : public TypeWriter {
public:
    explicit ClassWriter(const char* name) : TypeWriter(typeid(C), name) {
        if constexpr (!std::is_void_v<Base>) {
            SetBase(TypeOf<Base>(), [](void* self) -> void* { return static_cast<Base*>(static_cast<C*>(self)); });
        }
        if constexpr (std::is_default_constructible_v<C>) {
            if constexpr (requires { typename C::OwnedByScene; }) {
                SetFactories(nullptr, []() -> std::unique_ptr<Object> { return std::make_unique<C>(); });
            } else {
                SetFactories([]() -> std::shared_ptr<void> { return std::make_shared<C>(); }, nullptr);
            }
        }
    }

    template <class T, class Owner>
    ClassWriter& Field(const char* name, T Owner::*field) {
        // A pointer to a data member is its offset, which lets all fields of one type share their accessors.
        AddField(name, std::bit_cast<std::ptrdiff_t>(static_cast<T C::*>(field)), AccessorsOf<T>());
        return *this;
    }

    /// Each of the two is a member function, a data member, or a lambda that takes the object first.
    template <class Getter, class Setter = std::nullptr_t>
    ClassWriter& Property(const char* name, Getter getter, Setter setter = nullptr) {
        using T = std::remove_cvref_t<std::invoke_result_t<Getter, C&>>;
        Member& member = AddProperty(name, ShapeOf<T>(), false);
        member.get = [getter](void* self) { return ToValue<T>(std::invoke(getter, *static_cast<C*>(self))); };
        if constexpr (!std::is_null_pointer_v<Setter>) {
            member.set = [setter](void* self, const Value& value) {
                std::invoke(setter, *static_cast<C*>(self), value.As<T>());
            };
            member.copy = [getter, setter](void* to, void* from) {
                std::invoke(setter, *static_cast<C*>(to), std::invoke(getter, *static_cast<C*>(from)));
            };
        }
        return *this;
    }

    /// A plain field that counts as a writable property, which is what the readers of scripts fill.
    template <class T, class Owner>
    requires(!std::is_function_v<T>) ClassWriter& Property(const char* name, T Owner::*field) {
        Field(name, field).LastMember().isProperty = true;
        return *this;
    }

    template <class R, class Owner, class... Parameters>
    ClassWriter& Method(const char* name, R (Owner::*method)(Parameters...)) {
        return AddCall<R, Parameters...>(name, method);
    }
    template <class R, class Owner, class... Parameters>
    ClassWriter& Method(const char* name, R (Owner::*method)(Parameters...) const) {
        return AddCall<R, Parameters...>(name, method);
    }

    /// A constant is read-only.
    template <class T>
    ClassWriter& StaticField(const char* name, T* address) {
        AddStaticField(name, address, AccessorsOf<T>());
        return *this;
    }

    template <class Getter, class Setter = std::nullptr_t>
    ClassWriter& StaticProperty(const char* name, Getter getter, Setter setter = nullptr) {
        using T = std::remove_cvref_t<std::invoke_result_t<Getter>>;
        Member& member = AddProperty(name, ShapeOf<T>(), true);
        member.get = [getter](void*) { return ToValue<T>(getter()); };
        if constexpr (!std::is_null_pointer_v<Setter>) {
            member.set = [setter](void*, const Value& value) { setter(value.As<T>()); };
        }
        return *this;
    }

    /// A static member function, or `+[](...) {...}`.
    template <class R, class... Parameters>
    ClassWriter& StaticMethod(const char* name, R (*function)(Parameters...)) {
        AddMethod(name, {&ShapeOf<std::remove_cvref_t<Parameters>>()...}, true).call =
            [function](void*, std::span<const Value> arguments) {
                return Invoke<R, Parameters...>(function, arguments);
            };
        return *this;
    }

    /// The member just added cannot be set by name.
    ClassWriter& ReadOnly() {
        LastMember().set = nullptr;
        return *this;
    }
    /// The member just added is left out of copies.
    ClassWriter& Transient() {
        LastMember().isTransient = true;
        return *this;
    }
    /// The member just added carries this attribute.
    template <class Attribute>
    ClassWriter& Mark(Attribute attribute) {
        LastMember().attributes.push_back({std::make_shared<Attribute>(std::move(attribute)), &TypeOf<Attribute>()});
        return *this;
    }
    /// See `Type::Order`.
    ClassWriter& Order(int order) {
        SetOrder(order);
        return *this;
    }

private:
    template <class R, class... Parameters, class Pointer>
    ClassWriter& AddCall(const char* name, Pointer method) {
        AddMethod(name, {&ShapeOf<std::remove_cvref_t<Parameters>>()...}, false).call =
            [method](void* self, std::span<const Value> arguments) {
                const auto call = [&](auto&&... converted) -> R {
                    return (static_cast<C*>(self)->*method)(std::forward<decltype(converted)>(converted)...);
                };
                return Invoke<R, Parameters...>(call, arguments);
            };
        return *this;
    }
};

template <class E>
class EnumWriter : public TypeWriter {
public:
    struct Named {
        const char* name;
        E value;
    };

    EnumWriter(const char* name, std::initializer_list<Named> members) : TypeWriter(typeid(E), name) {
        for (const Named& member : members) AddEnumMember(member.name, static_cast<std::int64_t>(member.value));
    }
};

} // namespace engine
