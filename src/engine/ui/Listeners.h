#pragma once

#include <functional>
#include <vector>

#include "engine/app/Log.h"

namespace engine {

/// The callbacks of a control's event. One that is added twice runs twice; a copy of the control starts with none.
template <class... Arguments>
class Listeners {
public:
    using Callback = std::function<void(Arguments...)>;

    void Add(Callback callback) { m_callbacks.push_back(std::move(callback)); }
    void Clear() { m_callbacks.clear(); }
    /// Replaces all others.
    void Set(Callback callback) { m_callbacks = {std::move(callback)}; }
    int Count() const { return static_cast<int>(m_callbacks.size()); }

    /// Runs those that are there at this moment, whatever they do to the list.
    void Invoke(Arguments... arguments) const {
        for (const Callback& callback : std::vector(m_callbacks)) Guarded([&] { callback(arguments...); });
    }

private:
    std::vector<Callback> m_callbacks;
};

} // namespace engine
