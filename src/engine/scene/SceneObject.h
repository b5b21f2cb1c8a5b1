#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Value.h"
#include "engine/scene/Layer.h"

namespace engine {

class Component;
class Transform;

/// Whether a search also looks at objects that are inactive in the hierarchy.
enum class Search { ActiveOnly, IncludeInactive };

/// What stays the same when an object gets a new parent.
enum class Keep { WorldPlacement, LocalPlacement };

/// A named node of the scene that carries a transform and any number of components.
class SceneObject final : public Object {
    /// Only the scene constructs objects.
    struct Key {};

public:
    /// An empty, active object. `transformType` lets a widget have a rectangle for its transform.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr,
                                   const Type* transformType = nullptr);
    explicit SceneObject(Key);
    ~SceneObject() override;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    Layer GetLayer() const { return m_layer; }
    void SetLayer(Layer layer) { m_layer = layer; }
    Transform* GetTransform() const { return m_transform; }

    /// The object's own switch. It runs only while `IsActiveInHierarchy`.
    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);
    /// Part of a loaded template: it can be read and copied, but is in no scene and runs no hooks.
    bool IsTemplate() const { return m_isTemplate; }

    Ref<SceneObject> Parent() const { return m_parent; }
    /// The object becomes the last child; a null parent makes it a root.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::WorldPlacement);
    bool IsChildOf(const SceneObject* ancestor) const;
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    Ref<SceneObject> Child(int index) const;
    /// A copy, so the loop over it may move or destroy children.
    std::vector<Ref<SceneObject>> Children() const;
    /// The live list, for walks that change nothing.
    const std::vector<SceneObject*>& ChildList() const { return m_children; }
    /// This object and all below it, parents first.
    std::vector<Ref<SceneObject>> Descendants(Search search = Search::IncludeInactive) const;

    int SiblingIndex() const;
    /// Clamped to the list.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The child at a path such as "Container/Canvas", active or not.
    Ref<SceneObject> Find(std::string_view path) const;
    /// The first object of that name, depth first from this one, active or not.
    Ref<SceneObject> FindDescendant(std::string_view name) const;

    /// The new component's creation and enable hooks run before this returns.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T*>(Attach(std::make_unique<T>()));
    }
    Ref<Component> AddComponent(const Type& type);
    /// The live list, the transform first.
    const std::vector<Component*>& ComponentList() const { return m_components; }

    /// These match heirs too, and disabled components. Searches go depth first and begin with this object, which they
    /// look at even when it is inactive; below it, `ActiveOnly` passes over objects that are switched off.
    Ref<Component> GetComponent(const Type& type) const;
    template <class T>
    Ref<T> GetComponent() const {
        return static_cast<T*>(First(&Is<T>));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Typed<T>(Matching(&Is<T>));
    }
    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
        return static_cast<T*>(FirstBelow(&Is<T>, search));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
        return Typed<T>(MatchingBelow(&Is<T>, search));
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        return static_cast<T*>(FirstAbove(&Is<T>));
    }

    /// Destroys the object and all below it at the end of the frame. Until then it runs on.
    void Destroy();
    /// Handles test false when this returns. The memory stays until the end of the frame, so callers may unwind.
    void DestroyImmediate();

private:
    friend class Component;
    friend class Scene;
    friend class TreeBuilder;
    using Filter = bool (*)(Component*);

    template <class T, class C = Component>
    static bool Is(C* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> Typed(const std::vector<Component*>& components) {
        std::vector<Ref<T>> typed;
        for (Component* component : components) typed.push_back(static_cast<T*>(component));
        return typed;
    }
    Component* First(Filter filter) const;
    Component* FirstBelow(Filter filter, Search search) const;
    Component* FirstAbove(Filter filter) const;
    std::vector<Component*> Matching(Filter filter) const;
    std::vector<Component*> MatchingBelow(Filter filter, Search search) const;

    Component* Attach(std::unique_ptr<Component> component);
    std::vector<SceneObject*>& Siblings() const;
    void RefreshActive();
    void MarkActive(std::vector<Ref<Component>>& affected);
    void NotifyChildrenChanged();
    void RunDestroyHooks();
    void Retire();

    std::string m_name;
    std::string m_tag;
    Layer m_layer;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_isTemplate = false;
    bool m_isDying = false;
    SceneObject* m_parent = nullptr;
    Transform* m_transform = nullptr;
    std::vector<SceneObject*> m_children;
    std::vector<Component*> m_components;
};

} // namespace engine
