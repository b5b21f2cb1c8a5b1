#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class Object;
class Type;

/// A `Ref` without its type.
class Handle {
public:
    Handle() = default;
    explicit Handle(const Object* object);

    /// Null once the target is destroyed.
    Object* Target() const { return m_id != 0 && slots[m_slot].id == m_id ? slots[m_slot].object : nullptr; }
    /// The target's instance id, also after its end; 0 when there never was one.
    int Id() const { return m_id; }
    explicit operator bool() const { return Target() != nullptr; }

protected:
    [[noreturn]] void ThrowMissing(const std::type_info& pointerType) const;

private:
    friend class Object;
    struct Slot {
        Object* object;
        int id;
    };
    static Slot* slots;

    std::uint32_t m_slot = 0;
    int m_id = 0;
};

/// How everyone but the scene holds an object or a component. It tests false once the target is destroyed, and throws
/// when followed then. `T` may be incomplete where the handle is only stored, copied, tested or compared.
template <class T>
class Ref : public Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Handle(object) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Handle(other) {}

    T* Get() const { return static_cast<T*>(Target()); }
    operator T*() const { return Get(); }
    explicit operator bool() const { return Target() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* target = Get();
        if (!target) ThrowMissing(typeid(T*));
        return target;
    }

    /// Empty unless the target lives and is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }

    /// Handles compare by identity, also after their target's end.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Id() == other.Id();
    }
    template <class U>
    bool operator==(U* object) const {
        return Target() == object;
    }
    bool operator==(std::nullptr_t) const { return Target() == nullptr; }
    bool operator<(const Ref& other) const { return Id() < other.Id(); }
};

/// Whatever a `Ref` can point at: scene objects and components, and any other class that wants safe callbacks.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Unique in the process and never reused.
    int InstanceId() const { return m_handle.Id(); }
    /// The table of the object's actual class.
    const Type& GetType() const;

    /// A callback that calls the member function, and does nothing once this object is gone.
    /// A function without parameters ignores the callback's arguments.
    template <class C, class R, class... Parameters>
    auto Bind(R (C::*method)(Parameters...)) {
        return [self = m_handle, method](auto&&... arguments) {
            C* target = static_cast<C*>(self.Target());
            if (!target) return;
            if constexpr (sizeof...(Parameters) == 0) {
                (target->*method)();
            } else {
                (target->*method)(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

    /// The same for a lambda, which may then capture `this`.
    template <class Lambda>
    requires std::is_class_v<Lambda>
    auto Bind(Lambda lambda) {
        return [self = m_handle, lambda = std::move(lambda)](auto&&... arguments) {
            if (!self) return;
            if constexpr (std::is_invocable_v<const Lambda&>) {
                lambda();
            } else {
                lambda(std::forward<decltype(arguments)>(arguments)...);
            }
        };
    }

protected:
    /// From now on every handle tests false, although the memory stays until the owner frees it.
    void Expire();

private:
    friend class Handle;
    Handle m_handle;
};

} // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const { return static_cast<std::size_t>(ref.Id()); }
};
