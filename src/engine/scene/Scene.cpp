/*
 * Owns the scene's objects and drives their components through starts, passes, routines and
 * destruction, all on one shared state. A component that begins to run is queued by `Schedule`,
 * started by `RunStarts`, and then scheduled again to join its pass lists. Hooks may create,
 * switch or destroy things in the middle of any loop, so newcomers wait in separate lists,
 * references are checked before use, and buried objects are freed only in `RunDestruction`.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <array>
#include <list>
#include <unordered_map>

#include "engine/app/Immortal.h"
#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TreeBuilder.h"

namespace engine {
namespace {

constexpr int kPassCount = 3;

struct Listed {
    int order;
    Ref<Component> component;
};

struct PassList {
    std::vector<Listed> running;
    /// They join before the pass next begins, never in the middle of it.
    std::vector<Listed> joining;
};

struct RunningRoutine {
    Ref<Component> owner;
    Routine routine;
    // The frame in which it last ran, which keeps a frame wait from ending in the frame it began.
    std::int64_t lastFrame;
    bool isStopped = false;
};

struct State {
    std::unordered_map<int, std::unique_ptr<Object>> owned;
    std::vector<SceneObject*> roots;
    std::vector<Listed> toStart;
    std::array<PassList, kPassCount> passes;
    // A list, since a running routine may launch another, and the addition must not move the one
    // being resumed.
    std::list<RunningRoutine> routines;
    std::vector<Ref<Object>> doomed;
    std::vector<int> buried;
};

State& TheScene() {
    static Immortal<State> state;
    return *state;
}

// Stable, so equal orders keep their order of joining: a newcomer of order 0 added to 0 and 5
// lands between them.
void SortByOrder(std::vector<Listed>& list) { std::ranges::stable_sort(list, {}, &Listed::order); }

template <class Action>
void ForEachComponent(const Action& action) {
    for (const Ref<Component> component : Scene::FindComponents<Component>()) {
        // An earlier action may have destroyed this component, which leaves its reference null.
        if (component) Guarded([&] { action(*component); });
    }
}

} // namespace

const std::vector<SceneObject*>& Scene::Roots() { return TheScene().roots; }

std::vector<SceneObject*>& Scene::RootList() { return TheScene().roots; }

Ref<SceneObject> Scene::Find(std::string_view name, Search search) {
    for (const SceneObject* root : Roots()) {
        if (search == Search::ActiveOnly && !root->IsActiveSelf()) continue;
        for (const Ref<SceneObject> object : root->Descendants(search)) {
            if (object->Name() == name) return object;
        }
    }
    return nullptr;
}

Ref<SceneObject> Scene::Instantiate(Ref<SceneObject> original, const Placement& placement) {
    SceneObject& copy = TreeBuilder::Copy(*original, placement.parent);
    if (placement.position) copy.GetTransform()->SetPosition(*placement.position);
    if (placement.rotation) copy.GetTransform()->SetRotation(*placement.rotation);
    if (placement.prepare) placement.prepare(copy);
    // Comes last, so that whatever it runs finds the copy already placed and prepared.
    TreeBuilder::Awaken(copy);
    return &copy;
}

int Scene::ObjectCount() { return static_cast<int>(FindComponents<Transform>(Search::IncludeInactive).size()); }

void Scene::Adopt(std::unique_ptr<Object> object) {
    const int id = object->InstanceId();
    TheScene().owned.emplace(id, std::move(object));
}

void Scene::Bury(Object& object) { TheScene().buried.push_back(object.InstanceId()); }

void Scene::DestroyLater(Object& object) { TheScene().doomed.push_back(&object); }

void Scene::Schedule(Component& component) {
    if (!component.m_isStarted) {
        // Switching off and on again before the start must not queue the component twice.
        if (std::exchange(component.m_isStartQueued, true)) return;
        TheScene().toStart.push_back({component.GetType().Order(), &component});
        return;
    }
    // Passes wanted but not yet listed: wanted 0b110 with listed 0b010 leaves 0b100, so only the
    // last list gets an entry.
    const int unlisted = component.m_wantedPasses & ~component.m_listedPasses;
    if (unlisted == 0) return;
    component.m_listedPasses |= unlisted;
    const Listed entry{component.GetType().Order(), &component};
    for (int pass = 0; pass < kPassCount; ++pass) {
        if (unlisted & 1 << pass) TheScene().passes[pass].joining.push_back(entry);
    }
}

void Scene::RunStarts() {
    // The queue is emptied first, so components that an `OnStart` brings to life wait for the next
    // call.
    std::vector<Listed> due = std::exchange(TheScene().toStart, {});
    SortByOrder(due);
    for (const auto& [order, component] : due) {
        if (!component) continue;
        // Cleared even when the component is switched off by now, so that enabling it later can
        // queue it again.
        component->m_isStartQueued = false;
        if (!component->m_isRunning) continue;
        component->m_isStarted = true;
        // The started flag is already set, so this call goes on to the pass lists, and does so
        // even if `OnStart` throws.
        Schedule(*component);
        Guarded([&] { component->OnStart(); });
    }
}

void Scene::RunPass(Pass pass) {
    constexpr void (Component::*kHooks[])() = {&Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnLateUpdate};
    const auto hook = kHooks[static_cast<int>(pass)];
    const int bit = 1 << static_cast<int>(pass);

    auto& [running, joining] = TheScene().passes[static_cast<int>(pass)];
    if (!joining.empty()) {
        running.insert(running.end(), joining.begin(), joining.end());
        joining.clear();
        SortByOrder(running);
    }
    for (const Listed& entry : running) {
        Component* component = entry.component;
        // Checked right before each call, since an earlier hook in this pass may have switched off
        // or destroyed the component.
        if (component && component->m_isRunning) Guarded([&] { (component->*hook)(); });
    }
    // Entries are removed only after the loop. A component switched off and on again within the
    // pass keeps its entry, and its listed bit stops `Schedule` from adding a second. Clearing the
    // bit on removal lets it join again later.
    std::erase_if(running, [bit](const Listed& entry) {
        Component* component = entry.component;
        if (component && component->m_isRunning && (component->m_wantedPasses & bit)) return false;
        if (component) component->m_listedPasses &= ~bit;
        return true;
    });
}

void Scene::Launch(Component& owner, Routine routine) {
    TheScene().routines.push_back({&owner, std::move(routine), Time::FrameCount()});
    // A routine is created suspended, so this runs its first stretch. One that finishes here stays
    // listed until `RunRoutines` next clears up.
    TheScene().routines.back().routine.Resume();
}

// A routine may stop itself, so it is only marked here and dropped after the pass.
void Scene::StopRoutinesOf(const Component& owner) {
    for (RunningRoutine& running : TheScene().routines) running.isStopped |= running.owner == &owner;
}

void Scene::RunRoutines(bool inFixedStep) {
    const auto isOver = [](const RunningRoutine& running) {
        return running.isStopped || !running.owner || running.routine.IsDone();
    };
    auto& routines = TheScene().routines;
    auto running = routines.begin();
    // The count is taken up front: if the first of 3 routines launches another, the loop still
    // visits 3 and leaves the new one for a later call.
    for (std::size_t remaining = routines.size(); remaining > 0; --remaining, ++running) {
        if (isOver(*running)) continue;
        const Wait& wait = running->routine.CurrentWait();
        // A frame wait begun in frame 10 can end in frame 11 at the earliest. Fixed waits skip
        // that test, so one routine may resume in several fixed steps of the same frame.
        if (wait.inFixedStep != inFixedStep || (!inFixedStep && running->lastFrame == Time::FrameCount())) continue;
        Guarded([&] {
            // A wait without a condition, as from `NextFrame`, is over as soon as it gets here.
            if (wait.isOver && !wait.isOver()) return;
            running->lastFrame = Time::FrameCount();
            running->routine.Resume();
        });
    }
    routines.remove_if(isOver);
}

void Scene::RunDestruction() {
    State& scene = TheScene();
    // Destroying may doom or bury more, so it repeats until both lists stay empty. Each list is
    // swapped out before its loop, which lets hooks and destructors add to it meanwhile.
    while (!scene.doomed.empty() || !scene.buried.empty()) {
        for (const Ref<Object> doomed : std::exchange(scene.doomed, {})) {
            if (const auto object = doomed.As<SceneObject>()) object->DestroyImmediate();
            if (const auto component = doomed.As<Component>()) component->DestroyComponentImmediate();
        }
        // Taken out of the table before it is freed, since a destructor may reach the scene.
        for (const int id : std::exchange(scene.buried, {})) scene.owned.extract(id);
    }
}

void Scene::NotifyPause(bool paused) {
    ForEachComponent([paused](Component& component) { component.OnApplicationPause(paused); });
}

void Scene::NotifyQuit() {
    ForEachComponent([](Component& component) { component.OnApplicationQuit(); });
}

} // namespace engine
