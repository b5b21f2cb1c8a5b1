#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace engine {

class Routine;

/// A behaviour of a scene object.
///
/// When a template is copied, all fields are set first. Then `OnCreate` runs on every component, inactive ones too:
/// children before their parent, and in list order on one object. Then `OnEnable` runs on those that are active.
/// An exception from a hook is logged as a fault and the loop goes on.
class Component : public Object {
public:
    using OwnedByScene = void;

    SceneObject* GetObject() const { return m_object; }
    Transform* GetTransform() const { return m_object->GetTransform(); }
    /// The object's name.
    const std::string& Name() const { return m_object->Name(); }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    bool IsActiveAndEnabled() const { return m_enabled && m_object->IsActiveInHierarchy(); }

    template <class T>
    Ref<T> GetComponent() const {
        return m_object->GetComponent<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return m_object->GetComponents<T>();
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return m_object->GetComponentInChildren<T>(search);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return m_object->GetComponentsInChildren<T>(search);
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return m_object->GetComponentInParent<T>();
    }

    /// Runs the routine up to its first wait. It ends with this component, or when the object becomes inactive.
    void StartRoutine(Routine routine);
    void StopRoutines();

    /// Removes this component alone, at the end of the frame or at once.
    void DestroyComponent();
    void DestroyComponentImmediate();

protected:
    virtual void OnCreate() {}
    /// These two follow `IsActiveAndEnabled`, also when an ancestor is switched.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, early in the first frame after its creation in which the component is active and enabled.
    virtual void OnStart() {}
    /// After `OnDisable`. The whole object still counts as alive.
    virtual void OnDestroy() {}

    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// A child came, went or changed its place among its siblings.
    virtual void OnChildrenChanged() {}
    /// The object itself got another parent.
    virtual void OnParentChanged() {}
    /// After `WatchTransform`: the world placement has changed since it was last read. Only take a note here.
    virtual void OnTransformChanged() {}
    void WatchTransform();

private:
    friend class Scene;
    friend class SceneObject;
    friend class Transform;
    friend class TreeBuilder;

    /// The three passes, for started, active and enabled components: by `Type::Order`, then in order of starting.
    /// The defaults take the component off that pass's list, which is why an override cannot call them.
    virtual void OnFixedUpdate();
    virtual void OnUpdate();
    virtual void OnLateUpdate();

    void RunCreate();
    void SyncEnabled();
    void RunDestroy();

    SceneObject* m_object = nullptr;
    bool m_enabled = true;
    bool m_isCreated = false;
    bool m_isRunning = false;
    bool m_isStarted = false;
    bool m_isStartQueued = false;
    bool m_isDying = false;
    bool m_hasRoutines = false;
    /// One bit for each pass.
    unsigned char m_wantedPasses = 0b111;
    unsigned char m_listedPasses = 0;
};

} // namespace engine
