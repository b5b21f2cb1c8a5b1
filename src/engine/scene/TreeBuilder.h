#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// Assembles objects without running their hooks, for the scene's own use: a tree must be whole before it wakes.
class TreeBuilder {
public:
    static SceneObject& NewObject(std::string name, SceneObject* parent, const Type* transformType, bool isTemplate);
    static Component& NewComponent(SceneObject& object, const Type& type);
    static Component& Attach(SceneObject& object, std::unique_ptr<Component> component);
    static void SetActiveSelf(SceneObject& object, bool active) { object.m_activeSelf = active; }

    /// A dormant deep copy.
    static SceneObject& Copy(SceneObject& original, SceneObject* parent);
    /// Runs the creation and enable hooks of a finished tree.
    static void Awaken(SceneObject& root);

private:
    static void ListChildrenFirst(const SceneObject& object, std::vector<Ref<Component>>& components);
};

} // namespace engine
