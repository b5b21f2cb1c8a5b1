#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace Trevalon {

class ITypePool {
public:
    virtual ~ITypePool() = default;

    /// Makes the object fit for its next user. Called when it is recycled, not when it is taken.
    virtual void Reset() = 0;
};

/// Reusable plain objects, one stack per type. Scene objects belong in the AssetPool.
class TypePool {
public:
    /// The most recently recycled T, or a new one.
    template <class T> static std::shared_ptr<T> Get() {
        if (!pool<T>) pool<T>.emplace();
        if (pool<T>->empty()) return std::make_shared<T>();
        auto item = std::move(pool<T>->back());
        pool<T>->pop_back();
        return item;
    }

    /// Does nothing for an item that is idle already, or of a type that was never taken with Get.
    template <class T> static void Recycle(std::shared_ptr<T> item) {
        if (!item || !pool<T> || std::ranges::find(*pool<T>, item) != pool<T>->end()) return;
        item->Reset();
        pool<T>->push_back(std::move(item));
    }

    template <class T> static void Clear() {
        if (pool<T>) pool<T>->clear();
    }

private:
    template <class T> static inline std::optional<std::vector<std::shared_ptr<T>>> pool;
};

} // namespace Trevalon
