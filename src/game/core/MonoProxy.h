#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// The object on which static services put the components that they need for the loop's hooks.
class MonoProxy {
public:
    static constexpr auto MONO_PROXY_ID = "MONO_PROXY";

    /// A new T, in place of any earlier one.
    template <class T> static Ref<T> Create() {
        const Ref<SceneObject> host = Host();
        if (const Ref<T> earlier = host->GetComponent<T>()) earlier->DestroyComponentImmediate();
        return host->AddComponent<T>();
    }

private:
    static Ref<SceneObject> Host();
};

} // namespace Trevalon
