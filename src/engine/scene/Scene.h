#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Where a copy goes. It keeps the original's local placement unless one is given here.
struct Placement {
    Ref<SceneObject> parent;
    /// In the world.
    std::optional<Vec3> position;
    std::optional<float> rotation;
    /// Runs on the finished copy before any of its hooks.
    std::function<void(SceneObject&)> prepare;
};

/// The one scene. It owns every object and component, and runs their hooks.
class Scene {
public:
    static const std::vector<SceneObject*>& Roots();

    /// The first object of that name, depth first over the roots.
    static Ref<SceneObject> Find(std::string_view name, Search search = Search::ActiveOnly);
    template <class T>
    static std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> found;
        for (const SceneObject* root : Roots()) {
            if (search == Search::ActiveOnly && !root->IsActiveSelf()) continue;
            for (Ref<T> component : root->GetComponentsInChildren<T>(search)) found.push_back(component);
        }
        return found;
    }

    /// A deep copy of a live object or of a template's, under the same name. Links between the copied objects lead to
    /// the copies; links that leave them stay as they are.
    static Ref<SceneObject> Instantiate(Ref<SceneObject> original, const Placement& placement = {});

    /// Living objects, those of templates aside.
    static int ObjectCount();

private:
    friend class Component;
    friend class Loop;
    friend class SceneObject;
    friend class TreeBuilder;
    enum class Pass { Fixed, Update, Late };

    static std::vector<SceneObject*>& RootList();
    static void Adopt(std::unique_ptr<Object> object);
    static void Bury(Object& object);
    static void DestroyLater(Object& object);
    static void Schedule(Component& component);
    static void Launch(Component& owner, Routine routine);
    static void StopRoutinesOf(const Component& owner);

    static void RunStarts();
    static void RunPass(Pass pass);
    static void RunRoutines(bool inFixedStep);
    static void RunDestruction();
    static void NotifyPause(bool paused);
    static void NotifyQuit();
};

} // namespace engine
