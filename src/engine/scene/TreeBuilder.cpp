/*
 * Builds objects and components, hands their ownership to the scene and links them into the tree
 * by plain pointers, all without running hooks. Copying first makes the whole twin tree and notes
 * which original each twin stands for, then copies the fields and points links inside the tree at
 * the twins. Awaken comes last: it runs the creation hooks and then brings the enabled state up to
 * date.
 */
#include "engine/scene/TreeBuilder.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "engine/reflect/Type.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// A struct type met a second time answers false. Its first visit already reports any link it
// holds, and stopping here ends the recursion for types that contain themselves.
bool HoldsLinks(const Shape& shape, std::set<const Type*>& seen) {
    switch (shape.kind) {
        case Shape::Kind::Object: return true;
        case Shape::Kind::List:
        case Shape::Kind::Map: return HoldsLinks(*shape.element, seen);
        case Shape::Kind::Struct:
            return seen.insert(shape.type).second &&
                   std::ranges::any_of(shape.type->Members(),
                                       [&](const Member* member) { return HoldsLinks(*member->shape, seen); });
        default: return false;
    }
}

struct CopiedMember {
    const Member* member;
    bool holdsLinks;
};

// Worked out once for each type. The returned reference outlives later insertions, since an
// unordered_map does not move its elements; CopyFields relies on this, as Relink may add plans
// while it walks one.
const std::vector<CopiedMember>& CopiedMembersOf(const Type& type) {
    static std::unordered_map<const Type*, std::vector<CopiedMember>> plans;
    const auto [plan, isNew] = plans.try_emplace(&type);
    if (!isNew) return plan->second;
    for (const Member* member : type.Members()) {
        if (!member->copy || member->isTransient) continue;
        std::set<const Type*> seen;
        // Relinking writes through the setter, so a member without one is copied as it stands.
        plan->second.push_back({member, member->set && HoldsLinks(*member->shape, seen)});
    }
    return plan->second;
}

/// Copies in two sweeps, since a field may link to an object that comes later.
class Copier {
public:
    SceneObject& CopyStructure(SceneObject& original, SceneObject* parent) {
        SceneObject& copy = TreeBuilder::NewObject(original.Name(), parent, &original.GetTransform()->GetType(), false);
        m_copies[original.InstanceId()] = &copy;
        copy.SetTag(original.Tag());
        copy.SetLayer(original.GetLayer());
        TreeBuilder::SetActiveSelf(copy, original.IsActiveSelf());

        for (Component* component : original.ComponentList()) {
            // NewObject has already made the transform, so it is paired with the original's and
            // not created again.
            Component* twin = component == original.GetTransform()
                                  ? copy.GetTransform()
                                  : &TreeBuilder::NewComponent(copy, component->GetType());
            m_copies[component->InstanceId()] = twin;
            m_components.emplace_back(component, twin);
        }
        if (!m_root) m_root = &copy;
        for (SceneObject* child : original.Children()) {
            // If the new parent lies inside the original, the copy itself turns up among the
            // children being walked. Skipping it keeps the copy from copying itself without end.
            if (child != m_root) CopyStructure(*child, &copy);
        }
        return copy;
    }

    void CopyFields() const {
        for (const auto& [original, twin] : m_components) {
            const Instance from = Instance::Of(*original);
            const Instance to = Instance::Of(*twin);
            for (const auto& [member, holdsLinks] : CopiedMembersOf(from.GetType())) {
                if (holdsLinks) {
                    to.Set(*member, Relink(from.Get(*member), *member->shape));
                } else {
                    to.Copy(*member, from);
                }
            }
        }
    }

private:
    Value Relink(const Value& value, const Shape& shape) const {
        if (shape.kind == Shape::Kind::Object) {
            const auto copy = m_copies.find(value.GetHandle().Id());
            // A link to something outside the copied tree has no twin and keeps its target.
            return copy == m_copies.end() ? value : Value(copy->second);
        }
        if (shape.element && value.IsTable()) {
            // The changes go into a separate Table, which is returned as a new value. In a map
            // only the values are relinked, not the keys.
            Table table = value.GetTable();
            for (Value& item : table.items) item = Relink(item, *shape.element);
            for (Table::Entry& entry : table.entries) entry.value = Relink(entry.value, *shape.element);
            return table;
        }
        // A record held by value was copied on its way into `value`, so it can be changed in place.
        if (const auto record = Instance::In(value)) {
            for (const auto& [member, holdsLinks] : CopiedMembersOf(record->GetType())) {
                if (holdsLinks) record->Set(*member, Relink(record->Get(*member), *member->shape));
            }
        }
        return value;
    }

    SceneObject* m_root = nullptr;
    std::unordered_map<int, Object*> m_copies;
    std::vector<std::pair<Component*, Component*>> m_components;
};

} // namespace

SceneObject& TreeBuilder::NewObject(std::string name, SceneObject* parent, const Type* transformType, bool isTemplate) {
    auto owned = std::make_unique<SceneObject>(SceneObject::Key());
    SceneObject& object = *owned;
    Scene::Adopt(std::move(owned));

    object.m_name = std::move(name);
    object.m_isTemplate = isTemplate;
    object.m_parent = parent;
    object.Siblings().push_back(&object);
    // A null type means a plain Transform. The cast to a reference throws if the given type is not
    // a Transform.
    object.m_transform = &dynamic_cast<Transform&>(NewComponent(object, transformType ? *transformType : TypeOf<Transform>()));
    return object;
}

Component& TreeBuilder::NewComponent(SceneObject& object, const Type& type) {
    // The static_cast checks nothing, so `type` must create a Component.
    return Attach(object, std::unique_ptr<Component>(static_cast<Component*>(type.CreateObject().release())));
}

Component& TreeBuilder::Attach(SceneObject& object, std::unique_ptr<Component> component) {
    // The reference is taken before the move, which leaves `component` empty. From then on the
    // scene owns the component and the object only points to it.
    Component& attached = *component;
    Scene::Adopt(std::move(component));
    attached.m_object = &object;
    object.m_components.push_back(&attached);
    return attached;
}

SceneObject& TreeBuilder::Copy(SceneObject& original, SceneObject* parent) {
    Copier copier;
    SceneObject& copy = copier.CopyStructure(original, parent);
    // Relink looks twins up in the map that CopyStructure fills, so the structure has to be
    // complete first.
    copier.CopyFields();
    return copy;
}

// A hook may destroy components or add others. So both lists are gathered before the first
// creation hook runs, and each Ref is tested just before its use. Every creation hook in the list
// runs before the first SyncEnabled.
void TreeBuilder::Awaken(SceneObject& root) {
    std::vector<Ref<Component>> activated;
    root.MarkActive(activated);
    if (root.m_parent) root.m_parent->NotifyChildrenChanged();

    std::vector<Ref<Component>> components;
    ListChildrenFirst(root, components);
    for (const Ref<Component> component : components) {
        if (component) component->RunCreate();
    }
    for (const Ref<Component> component : activated) {
        if (component) component->SyncEnabled();
    }
}

void TreeBuilder::ListChildrenFirst(const SceneObject& object, std::vector<Ref<Component>>& components) {
    // Children go in before the object's own components, so a parent's creation hook runs after
    // those of its children.
    for (const SceneObject* child : object.m_children) ListChildrenFirst(*child, components);
    components.insert(components.end(), object.m_components.begin(), object.m_components.end());
}

} // namespace engine
