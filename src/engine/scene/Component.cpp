/*
 * Turns changes to a component's flags into hook calls. Creation, switching and destruction set a
 * flag, and `SyncEnabled` compares the outcome with what is running, so a hook fires only on a
 * real change. Starts, passes, routines and freeing are left to the scene.
 */
#include "engine/scene/Component.h"

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

REFLECT(Component)
    .Property("enabled", &Component::IsEnabled, &Component::SetEnabled)
    .Property("object", &Component::GetObject);

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    SyncEnabled();
}

void Component::StartRoutine(Routine routine) {
    if (!m_object->IsActiveInHierarchy()) {
        return Log::Error("A routine cannot start on the inactive object " + m_object->Path());
    }
    m_hasRoutines = true;
    Scene::Launch(*this, std::move(routine));
}

void Component::StopRoutines() {
    // The flag spares a component without routines the walk through the scene's whole list.
    if (std::exchange(m_hasRoutines, false)) Scene::StopRoutinesOf(*this);
}

void Component::DestroyComponent() { Scene::DestroyLater(*this); }

void Component::DestroyComponentImmediate() {
    if (this == GetTransform()) throw std::logic_error(m_object->Path() + " cannot lose its transform");
    // Ends a second call, such as one made from within `OnDestroy`.
    if (m_isDying) return;
    RunDestroy();
    if (!Handle(this)) return; // a hook destroyed the object
    std::erase(m_object->m_components, this);
    Expire();
    // Only queues the id, so the memory outlasts the hooks still on the call stack.
    Scene::Bury(*this);
}

void Component::WatchTransform() {
    Transform& transform = *GetTransform();
    std::erase(transform.m_watchers, nullptr);
    if (std::find(transform.m_watchers.begin(), transform.m_watchers.end(), this) == transform.m_watchers.end()) {
        transform.m_watchers.push_back(this);
    }
}

// Runs only where a class does not override the hook: the first pass clears the bit, and `RunPass`
// then drops the entry.
void Component::OnFixedUpdate() { m_wantedPasses &= ~(1 << static_cast<int>(Scene::Pass::Fixed)); }
void Component::OnUpdate() { m_wantedPasses &= ~(1 << static_cast<int>(Scene::Pass::Update)); }
void Component::OnLateUpdate() { m_wantedPasses &= ~(1 << static_cast<int>(Scene::Pass::Late)); }

void Component::RunCreate() {
    if (m_isDying || std::exchange(m_isCreated, true)) return;
    Guarded([this] { OnCreate(); });
}

void Component::SyncEnabled() {
    const bool shouldRun = m_isCreated && !m_isDying && IsActiveAndEnabled();
    if (shouldRun == m_isRunning) return;
    // Set before the hook, so a hook that calls `SetEnabled` compares against the new state.
    m_isRunning = shouldRun;
    if (shouldRun) Scene::Schedule(*this);
    Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::RunDestroy() {
    if (std::exchange(m_isDying, true)) return;
    // With the dying flag set this can only switch off, which puts `OnDisable` before `OnDestroy`.
    SyncEnabled();
    if (m_isCreated) Guarded([this] { OnDestroy(); });
    StopRoutines();
}

} // namespace engine
