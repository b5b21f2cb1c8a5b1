/*
 * Looks up the shared host object by its id and creates it when there is none yet.
 */
#include "game/core/MonoProxy.h"

#include "engine/scene/Scene.h"

namespace Trevalon {

Ref<SceneObject> MonoProxy::Host() {
    const Ref<SceneObject> host = Scene::Find(MONO_PROXY_ID);
    return host ? host : SceneObject::Create(MONO_PROXY_ID);
}

} // namespace Trevalon
