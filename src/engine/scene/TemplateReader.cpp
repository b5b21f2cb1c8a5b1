/*
 * Builds dormant objects, components and records from the tables that content files return,
 * checking each name against the reflected types. ReadTree first creates the whole tree and queues
 * every component with its fields, then fills the fields, when all link targets exist. Resolve
 * fits a single value to the shape of its field and recurses through ReadRecord and Fill for
 * nested records. Errors gather their location on the way out through At.
 */
#include "engine/scene/TemplateReader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TreeBuilder.h"

namespace engine {
namespace {

/// Runs `read`, putting `place` in front of the message of whatever it throws.
template <class Read>
auto At(std::string_view place, const Read& read) {
    // Nested calls build the location from the outside in, for example: Gate: Gate: m_bars: no
    // object "Bars", for object, component type, field and cause. Whatever was thrown leaves as a
    // ValueError.
    try {
        return read();
    } catch (const std::exception& error) {
        throw ValueError(fmt::format("{}: {}", place, error.what()));
    }
}

const Type& TypeNamed(const Value& name, const Type& base) {
    const Type* type = Type::Find(name.Text());
    // A type that exists but is no heir of `base` is refused just like an unknown one.
    if (!type || !type->IsA(base)) throw ValueError(fmt::format("unknown {} \"{}\"", base.Name(), name.Text()));
    return *type;
}

/// `marker` is the one key that is no field.
void Fill(const Instance& target, const Table& fields, std::string_view marker, SceneObject* scope) {
    if (!fields.items.empty()) throw ValueError("a value without a field name");
    // All names are checked before the first field is set, so a misspelt one leaves the target
    // untouched. A member without a setter counts as unknown.
    for (const auto& [key, value] : fields.entries) {
        const Member* member = target.GetType().FindMember(key.ToText());
        if (!(member && member->set) && key != marker) throw ValueError("unknown field \"" + key.ToText() + '"');
    }
    // Fields are set in the order of the type's members, because the order of keys in a Lua table
    // is not defined. A field that is not written keeps its default.
    for (const Member* member : target.GetType().Members()) {
        const Value& value = fields[member->name];
        if (value.IsNil()) continue;
        At(member->name, [&] { target.Set(*member, TemplateReader::Resolve(value, *member->shape, scope)); });
    }
}

Value ReadRecord(const Table& fields, const Type& declared, SceneObject* scope) {
    // `__type` may choose an heir of the declared type, never an unrelated one.
    const Value record = (fields["__type"].IsNil() ? declared : TypeNamed(fields["__type"], declared)).Create();
    Fill(*Instance::In(record), fields, "__type", scope);
    return record;
}

// The nearest match wins: first a path below `scope`, then the first object of the leading name
// anywhere in its subtree, then the same from the parent, up to the root. For "Bars/Left" on a
// Lever inside Gate, Lever has no Bars, so the search climbs and finds it from Gate. Only the
// first descendant of that name is tried for the rest of the path.
Ref<SceneObject> FindLinked(SceneObject& scope, std::string_view path) {
    if (path == ".") return &scope;
    if (const Ref<SceneObject> child = scope.Find(path)) return child;
    const std::size_t slash = path.find('/');
    Ref<SceneObject> found = scope.FindDescendant(path.substr(0, slash));
    if (found && slash != std::string_view::npos) found = found->Find(path.substr(slash + 1));
    return found || !scope.Parent() ? found : FindLinked(*scope.Parent(), path);
}

Value ReadLink(const std::string& path, const Type& type, SceneObject* scope) {
    const Ref<SceneObject> object = scope ? FindLinked(*scope, path) : nullptr;
    if (!object) throw ValueError("no object \"" + path + '"');
    if (type == TypeOf<SceneObject>()) return object;
    // The path names an object even when the field wants a component, which is then looked up on
    // that object.
    const Ref<Component> component = object->GetComponent(type);
    if (!component) throw ValueError(fmt::format("\"{}\" has no {}", path, type.Name()));
    return component;
}

/// The list part of an object's node, sorted by kind, with nested lists flattened and `false` left out.
struct Contents {
    std::vector<Value> components;
    std::vector<Value> children;

    void Gather(const Table& list) {
        for (const auto& [key, item] : list.Pairs()) {
            // Named keys are left to ReadSettings. Skipping false lets a file write `condition and
            // object "Name" { ... }` in its list.
            if (!key.IsNumber() || !item.IsTruthy()) continue;
            if (!item["object"].IsNil()) {
                children.push_back(item);
            } else if (!item["component"].IsNil()) {
                // A table with number keys alone is a nested list, and an empty one adds nothing.
                // A single named key makes it an error, which catches a table that lacks its
                // object or component name.
                components.push_back(item);
            } else if (item.IsTable() && std::ranges::all_of(item.GetTable().entries, &Value::IsNumber, &Table::Entry::key)) {
                Gather(item.GetTable());
            } else {
                item.ThrowExpected("an object, a component or a list of them");
            }
        }
    }
};

/// Reads in two sweeps, since a field may link to an object that comes later.
class TreeReader {
public:
    SceneObject& ReadStructure(const Value& node, SceneObject* parent) {
        if (!node["object"].IsText()) node.ThrowExpected("object \"Name\" { ... }");
        // At returns by value, so the object passes through it as a pointer.
        return *At(node["object"].Text(), [&] { return &ReadObject(node.GetTable(), parent); });
    }

    void ReadFields() const {
        // Entries are filled in the order they were queued, so a later entry for the same
        // component overrides an earlier one.
        for (const auto& [component, fields] : m_components) {
            At(component->GetObject()->Path() + ": " + component->GetType().Name(),
               [&] { Fill(Instance::Of(*component), fields.GetTable(), "component", component->GetObject()); });
        }
    }

    /// Also when reading failed half way.
    SceneObject* Root() const { return m_root; }

private:
    SceneObject& ReadObject(const Table& node, SceneObject* parent) {
        Contents contents;
        contents.Gather(node);

        // Types are looked up before the object is made, because its transform is created along
        // with it and needs the final type.
        std::vector<const Type*> types;
        const Type* transformType = &TypeOf<Transform>();
        for (const Value& component : contents.components) {
            types.push_back(&TypeNamed(component["component"], TypeOf<Component>()));
            // The type only ever narrows: a plain Transform listed after an heir does not replace
            // the heir.
            if (types.back()->IsA(*transformType)) transformType = types.back();
        }

        SceneObject& object = TreeBuilder::NewObject(node["object"].Text(), parent, transformType, true);
        // Parents are made before children, so the first object is the root. It is noted at once,
        // so that a failure further down can still be cleaned up.
        if (!m_root) m_root = &object;
        for (std::size_t i = 0; i < types.size(); ++i) {
            // The transform already exists, so its entry supplies fields for it and adds no second
            // one.
            const bool isTransform = types[i]->IsA(TypeOf<Transform>());
            m_components.emplace_back(isTransform ? object.GetTransform() : &TreeBuilder::NewComponent(object, *types[i]),
                                      contents.components[i]);
        }
        // Placement is queued after the components, so a position set on the object overrides one
        // given in its transform component.
        ReadSettings(node, object);
        for (const Value& child : contents.children) ReadStructure(child, &object);
        return object;
    }

    void ReadSettings(const Table& node, SceneObject& object) {
        Table placement;
        for (const auto& [key, value] : node.entries) {
            if (key == "position" || key == "rotation") {
                placement.Set(key, value);
            } else if (key == "scale") {
                // Scale is written as two numbers and z becomes 1: { 2, 3 } gives (2, 3, 1).
                placement.Set(key, Vec3(value.As<Vec2>(), 1));
            } else if (key == "active") {
                TreeBuilder::SetActiveSelf(object, value.As<bool>());
            } else if (key == "tag") {
                object.SetTag(value.Text());
            } else if (key == "layer") {
                object.SetLayer(Layer(value.Text()));
            } else if (key != "object" && !key.IsNumber()) {
                throw ValueError("unknown setting \"" + key.ToText() + '"');
            }
        }
        if (placement.Size() > 0) m_components.emplace_back(object.GetTransform(), std::move(placement));
    }

    SceneObject* m_root = nullptr;
    std::vector<std::pair<Component*, Value>> m_components;
};

} // namespace

SceneObject& TemplateReader::ReadTree(const Value& node) {
    TreeReader reader;
    try {
        reader.ReadStructure(node, nullptr);
        reader.ReadFields();
    } catch (const std::exception&) {
        // A failed read must leave no half-built tree behind. The root is null if the error came
        // before the first object was made.
        if (reader.Root()) reader.Root()->DestroyImmediate();
        throw;
    }
    return *reader.Root();
}

// Values that need no conversion pass through: plain ones, texts for fields that are neither links
// nor shared records, and tables whose shape has no element type.
Value TemplateReader::Resolve(const Value& value, const Shape& shape, SceneObject* scope) {
    using Kind = Shape::Kind;
    if (value.IsText() && shape.kind == Kind::Object) return ReadLink(value.Text(), *shape.type, scope);
    if (value.IsText() && shape.kind == Kind::SharedRecord) return Assets::Load(value.Text(), *shape.type);
    if (!value.IsTable()) return value;
    if (shape.kind == Kind::Struct || shape.kind == Kind::SharedRecord) {
        return ReadRecord(value.GetTable(), *shape.type, scope);
    }
    if (!shape.element) return value;

    // The elements are replaced in a copy, so `value` stays as written. Keyed entries add their
    // key to an error message; list items do not.
    Table table = value.GetTable();
    for (Value& item : table.items) item = Resolve(item, *shape.element, scope);
    for (Table::Entry& entry : table.entries) {
        entry.value = At(entry.key.ToText(), [&] { return Resolve(entry.value, *shape.element, scope); });
    }
    return table;
}

} // namespace engine
