/*
 * Keeps the object tree, its active state and its destruction consistent while component hooks run
 * in the middle of a change and may alter the tree themselves. Links between objects are raw
 * pointers, so code that calls hooks holds handles across the calls and tests them before going
 * on. Activity flows from parent to child through RefreshActive, which needs the new parent or
 * switch to be in place already. Destruction switches the subtree off, runs its destroy hooks
 * while it is still linked, and only then unlinks it, expires the handles and passes the memory to
 * Scene.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TreeBuilder.h"

namespace engine {

REFLECT(SceneObject)
    .Property("name", &SceneObject::Name, &SceneObject::SetName)
    .Property("tag", &SceneObject::Tag, &SceneObject::SetTag)
    .Property("active", &SceneObject::IsActiveSelf, &SceneObject::SetActive)
    .Property("transform", &SceneObject::GetTransform)
    .Property("childCount", &SceneObject::ChildCount)
    .Method("Find", &SceneObject::Find);

namespace {

/// Visits depth first until the visitor returns true.
template <class Visitor>
bool Walk(const SceneObject& object, Search search, const Visitor& visit) {
    if (visit(const_cast<SceneObject&>(object))) return true;
    for (const SceneObject* child : object.ChildList()) {
        // Only the child's own switch is tested, since a switched-off object already cuts off
        // everything below it. With A on, B below it off and C below B on, an ActiveOnly walk from
        // A visits A alone.
        if ((search == Search::IncludeInactive || child->IsActiveSelf()) && Walk(*child, search, visit)) return true;
    }
    return false;
}

// Hooks may add or destroy components during a loop. Handles in a separate list keep the iteration
// valid, and one whose component is gone tests false.
std::vector<Ref<Component>> Snapshot(const std::vector<Component*>& components) {
    return {components.begin(), components.end()};
}

} // namespace

SceneObject::SceneObject(Key) {}

SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent, const Type* transformType) {
    // The last argument is false for a live object; the template reader passes true and never
    // awakens what it builds.
    SceneObject& object = TreeBuilder::NewObject(std::move(name), parent, transformType, false);
    TreeBuilder::Awaken(object);
    return &object;
}

std::string SceneObject::Path() const { return m_parent ? m_parent->Path() + "/" + m_name : m_name; }

// Under an inactive parent this only records the switch: MarkActive finds the state unchanged, and
// the new value counts once the parent becomes active.
void SceneObject::SetActive(bool active) {
    if (active == m_activeSelf) return;
    m_activeSelf = active;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    std::vector<Ref<Component>> affected;
    MarkActive(affected);
    for (const Ref<Component> component : affected) {
        // A hook run for an earlier component may have destroyed this one.
        if (component) component->SyncEnabled();
    }
}

// The whole tree takes its new state before any hook runs, so that every hook sees the same scene.
void SceneObject::MarkActive(std::vector<Ref<Component>>& affected) {
    const bool active = m_activeSelf && !m_isTemplate && !m_isDying && (!m_parent || m_parent->m_activeInHierarchy);
    // An unchanged state ends the descent, because the states below depend on this one and are
    // already right. When a parent is switched on, a child that is itself off stays inactive, and
    // nothing below it is touched.
    if (active == m_activeInHierarchy) return;
    m_activeInHierarchy = active;
    for (Component* component : m_components) {
        if (!active) component->StopRoutines();
        affected.push_back(component);
    }
    for (SceneObject* child : m_children) child->MarkActive(affected);
}

// Finds the list that holds this object, going by m_parent. Template roots have a list of their
// own, so walks over the scene's roots do not meet them.
std::vector<SceneObject*>& SceneObject::Siblings() const {
    static std::vector<SceneObject*> templateRoots;
    return m_parent ? m_parent->m_children : m_isTemplate ? templateRoots : Scene::RootList();
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    // A destroyed object stays in memory until the end of the frame, but its handle is already
    // false. It must not be linked into a live list again.
    if (!Handle(this)) return;
    if (parent == m_parent) return SetAsLastSibling();
    // A cycle would make recursive walks up the tree, such as Path, run for ever.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        throw std::logic_error(Path() + " cannot become a child of " + parent->Path());
    }

    Transform& transform = *m_transform;
    // The world values must be read before the parent changes, since the same local values then
    // mean another place.
    const Vec3 position = transform.Position();
    const float rotation = transform.Rotation();
    const Vec3 scale = transform.WorldScale();

    const Ref<SceneObject> formerParent = m_parent;
    // Siblings() follows m_parent, so the object has to leave the old list before the assignment
    // and join the new one after it.
    std::erase(Siblings(), this);
    m_parent = parent;
    Siblings().push_back(this);
    transform.Invalidate();
    for (const Ref<Component> component : Snapshot(m_components)) {
        if (component) Guarded([&] { component->OnParentChanged(); });
    }

    if (keep == Keep::WorldPlacement) {
        // The local scale is the old world scale divided by the parent's: 3 in the world under a
        // parent of 2 gives 1.5. If the parent's x or y is zero there is no such value, and the
        // local scale stays as it was. The local z is kept in either case.
        const Vec3 parentScale = parent ? parent->m_transform->WorldScale() : Vec3(1);
        if (parentScale.x != 0 && parentScale.y != 0) {
            transform.SetLocalScale({scale.x / parentScale.x, scale.y / parentScale.y, transform.LocalScale().z});
        }
        transform.SetRotation(rotation);
        transform.SetPosition(position);
    }

    if (formerParent) formerParent->NotifyChildrenChanged();
    if (parent) parent->NotifyChildrenChanged();
    RefreshActive();
}

void SceneObject::NotifyChildrenChanged() {
    // The size is read again on each round and access goes by index, because a hook may add a
    // component and move the vector's storage.
    for (std::size_t i = 0; i < m_components.size(); ++i) {
        if (m_components[i]->m_isCreated) Guarded([&] { m_components[i]->OnChildrenChanged(); });
    }
}

// An object does not count as its own child, so SetParent tests for that case separately.
bool SceneObject::IsChildOf(const SceneObject* ancestor) const {
    return m_parent && (m_parent == ancestor || m_parent->IsChildOf(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? m_children[index] : nullptr;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const { return {m_children.begin(), m_children.end()}; }

std::vector<Ref<SceneObject>> SceneObject::Descendants(Search search) const {
    std::vector<Ref<SceneObject>> objects;
    Walk(*this, search, [&](SceneObject& object) {
        objects.push_back(&object);
        return false;
    });
    return objects;
}

int SceneObject::SiblingIndex() const {
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    // An object that is in no list, such as a retired one, is left alone. The index is clamped
    // after the removal: in A, B, C, moving A to 3 clamps to 2 and gives B, C, A. SetAsLastSibling
    // relies on this when it passes the full count.
    if (std::erase(siblings, this) == 0) return;
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (m_parent) m_parent->NotifyChildrenChanged();
}

void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : m_children) {
        if (child->m_name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name, so if one lacks the rest of the path the loop goes on to the
        // next of that name.
        if (const Ref<SceneObject> found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    SceneObject* found = nullptr;
    Walk(*this, Search::IncludeInactive, [&](SceneObject& object) {
        if (object.m_name == name) found = &object;
        return found != nullptr;
    });
    return found;
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = TreeBuilder::Attach(*this, std::move(component));
    // The component is linked to its object first, then created, then enabled, so its creation
    // hook can already reach the object.
    attached.RunCreate();
    attached.SyncEnabled();
    return &attached;
}

Ref<Component> SceneObject::AddComponent(const Type& type) {
    // The cast is unchecked: `type` must be Component or an heir.
    return Attach(std::unique_ptr<Component>(static_cast<Component*>(type.CreateObject().release())));
}

Ref<Component> SceneObject::GetComponent(const Type& type) const {
    for (Component* component : m_components) {
        if (component->GetType().IsA(type)) return component;
    }
    return nullptr;
}

Component* SceneObject::First(Filter filter) const {
    for (Component* component : m_components) {
        if (filter(component)) return component;
    }
    return nullptr;
}

Component* SceneObject::FirstBelow(Filter filter, Search search) const {
    Component* found = nullptr;
    Walk(*this, search, [&](SceneObject& object) { return (found = object.First(filter)) != nullptr; });
    return found;
}

// The nearest match wins, beginning with this object, and activity plays no part.
Component* SceneObject::FirstAbove(Filter filter) const {
    Component* own = First(filter);
    return own || !m_parent ? own : m_parent->FirstAbove(filter);
}

std::vector<Component*> SceneObject::Matching(Filter filter) const {
    std::vector<Component*> found;
    std::ranges::copy_if(m_components, std::back_inserter(found), filter);
    return found;
}

std::vector<Component*> SceneObject::MatchingBelow(Filter filter, Search search) const {
    std::vector<Component*> found;
    Walk(*this, search, [&](SceneObject& object) {
        std::ranges::copy_if(object.m_components, std::back_inserter(found), filter);
        return false;
    });
    return found;
}

void SceneObject::Destroy() { Scene::DestroyLater(*this); }

void SceneObject::DestroyImmediate() {
    // A destroy hook may call this again for the same object; the flag turns that call into
    // nothing.
    if (m_isDying) return;
    m_isDying = true;
    // A dying object counts as inactive, so the whole subtree is switched off before the first
    // destroy hook runs.
    RefreshActive();
    RunDestroyHooks();
    if (!Handle(this)) return; // a hook destroyed an ancestor

    std::erase(Siblings(), this);
    // Retire clears m_parent, so the parent is kept here for the notice, and the object must leave
    // its sibling list before that.
    SceneObject* parent = m_parent;
    Retire();
    if (parent) parent->NotifyChildrenChanged();
}

void SceneObject::RunDestroyHooks() {
    for (const Ref<Component> component : Snapshot(m_components)) {
        if (component) component->RunDestroy();
    }
    // A hook may have rescued a child by giving it another parent.
    for (const Ref<SceneObject> child : Children()) {
        if (child && child->m_parent == this) child->RunDestroyHooks();
    }
}

// Runs no hooks. It takes whatever is still in m_children, so a child moved elsewhere by a destroy
// hook survives. Descendants get their dying flag only here.
void SceneObject::Retire() {
    m_isDying = true;
    for (SceneObject* child : std::exchange(m_children, {})) child->Retire();
    for (Component* component : m_components) {
        component->Expire();
        Scene::Bury(*component);
    }
    m_parent = nullptr;
    Expire();
    Scene::Bury(*this);
}

} // namespace engine
