#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Value.h"
#include "engine/scene/Scene.h"

namespace engine {

/// A tree of objects to make copies of, written as a Lua file under data/ (see docs/content.md):
///
///     return object "Gate" {
///       position = { 0, 2 }, tag = "Triggers",
///       Gate { openSeconds = 2, m_bars = "Bars" },
///       object "Bars" { SpriteRenderer { sprite = "objects/gate_bars" } },
///     }
///
/// As a field of a component it is written as a resource path, or as an object in place.
class Template {
public:
    Template() = default;

    /// `path` has no extension. The file is run once. A missing or bad one is logged as a fault, naming the file, and
    /// gives the empty template; ask `Assets::Exists` first where it may be absent.
    static Template Load(std::string_view path);
    /// Builds one from what a template file returns; `file` is for messages. Throws when it is bad.
    static Template FromValue(const Value& node, std::string_view file);

    explicit operator bool() const { return static_cast<bool>(m_root); }
    bool operator==(const Template&) const = default;

    /// The dormant objects, for reading only.
    Ref<SceneObject> Root() const { return m_root; }
    const std::string& Name() const { return m_root->Name(); }

    /// Nothing for the empty template.
    Ref<SceneObject> Instantiate(const Placement& placement = {}) const;

private:
    friend struct ValueTraits<Template>;
    explicit Template(Ref<SceneObject> root) : m_root(root) {}

    Ref<SceneObject> m_root;
};

template <>
struct ValueTraits<Template> : CustomTraits<Template> {
    static Value To(const Template& value) { return value.m_root; }
    static Template From(const Value& value);
};

/// Data assets: Lua files under data/ that return the fields of a reflected record. A field that holds a record is
/// written as a table of its fields, with `__type = "Name"` for an heir; a `shared_ptr` may also be an asset's path.
class Assets {
public:
    /// Whether there is a template or asset at `path`.
    static bool Exists(std::string_view path);
    /// The paths of the templates and assets directly in `folder`, sorted.
    static std::vector<std::string> List(std::string_view folder);

    /// Read once and shared by all callers. A missing or bad file is logged as a fault and gives null.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path) {
        return Load(path, TypeOf<T>()).template AsRecord<T>();
    }
    static Value Load(std::string_view path, const Type& type);

    /// Runs the file and gives what it returns, for those who read it themselves. Throws when it is missing or bad.
    static Value Evaluate(std::string_view path);
    /// The same for content that lies in no file; `name` is for messages.
    static Value Run(std::string_view source, std::string_view name);
    /// Makes `value`, as written in a file, fit a field of that shape: for custom traits that hold records.
    static Value Resolve(const Value& value, const Shape& shape);
};

} // namespace engine
