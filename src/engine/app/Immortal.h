#pragma once

namespace engine {

/// A static that is never destroyed, for registries that other statics still use while the process ends.
template <class T>
class Immortal {
public:
    Immortal() : m_value() {}
    ~Immortal() {}

    T& operator*() { return m_value; }

private:
    union {
        T m_value;
    };
};

} // namespace engine
