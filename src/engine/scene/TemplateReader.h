#pragma once

#include "engine/reflect/Type.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Turns what a content file returns into objects and records. Anything unknown is a `ValueError` that says where.
class TemplateReader {
public:
    /// The dormant objects of an `object "Name" { ... }` node.
    static SceneObject& ReadTree(const Value& node);

    /// Makes a written value fit a field: names become links from `scope`, and tables become records.
    static Value Resolve(const Value& value, const Shape& shape, SceneObject* scope);
};

} // namespace engine
