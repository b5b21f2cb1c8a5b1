/*
 * Hands out one cached JobManager; only when the cached reference is empty does it search the
 * scene, creating an object if none is found.
 */
#include "game/core/timing/JobManager.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"

namespace Trevalon {

REFLECT(JobManager, Component);

Ref<JobManager> JobManager::Instance() {
    if (!m_instance) {
        const auto found = Scene::FindComponents<JobManager>();
        m_instance = found.empty() ? SceneObject::Create("JobManager")->AddComponent<JobManager>() : found.front();
    }
    return m_instance;
}

} // namespace Trevalon
