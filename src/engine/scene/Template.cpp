/*
 * Turns Lua content files into templates, which are dormant object trees, and into shared data
 * records. Template::Load and Assets::Load go through ReadOnce, which caches by path and turns a
 * failure into a logged fault and an empty result, while FromValue, Evaluate and Run let errors
 * reach the caller. The files run in one shared Lua state. TemplateReader converts what they
 * return and calls Assets::Load for assets named by path, so loads can nest.
 */
#include "engine/scene/Template.h"

#include <map>

#include "engine/app/Immortal.h"
#include "engine/app/Log.h"
#include "engine/app/Resources.h"
#include "engine/scene/TemplateReader.h"
#include "engine/script/LuaState.h"

namespace engine {
namespace {

// `object "Gate" { ... }` is two calls: the first returns a function, which takes the table and
// stores "Gate" in it under "object". A capitalised name that is no global works the same way
// through `__index`, so `Gate { openSeconds = 2 }` yields { openSeconds = 2, component = "Gate" }.
// Whether such a type exists is checked later, by the reader. Any other unknown name is an error
// at the place that used it.
constexpr std::string_view kVocabulary = R"(
    local function marked(key, name)
        return function(fields)
            fields = fields or {}
            fields[key] = name
            return fields
        end
    end

    function object(name) return marked("object", name) end

    setmetatable(_G, {
        __index = function(_, name)
            if name:find("^%u") then return marked("component", name) end
            error("unknown name " .. name, 2)
        end,
    })
)";

std::string FileOf(std::string_view path) { return std::string(path) + ".lua"; }

std::string SourceOf(std::string_view path) {
    auto source = Resources::ReadText(FileOf(path));
    if (!source) throw ValueError("there is no " + FileOf(path));
    return std::move(*source);
}

/// Content runs in a state of its own, apart from the game's scripts.
struct ContentState : LuaState {
    ContentState() {
        AllowModules([](std::string name) {
            // Module names use dots for folders: "shared.colors" reads shared/colors.lua.
            std::ranges::replace(name, '.', '/');
            return SourceOf(name);
        });
        SetGlobal("list", Function([](std::span<const Value> arguments) -> Value {
                      if (arguments.size() != 2) throw ValueError("list takes a folder and an extension");
                      return Resources::List(arguments[0].Text(), arguments[1].Text());
                  }));
        Run(kVocabulary, "templates");
        CollectInGenerations();
    }
};

/// Reads a file once. It counts as nil while it is being read, so one that refers to itself does not recurse for ever.
Value ReadOnce(std::string_view path, const std::function<Value(const Value&)>& read) {
    static Immortal<std::map<std::string, Value, std::less<>>> cache;
    if (const auto cached = (*cache).find(path); cached != (*cache).end()) return cached->second;
    // A missing file is not cached, so each request for it logs again.
    if (!Assets::Exists(path)) {
        Log::Fault("Missing resource " + FileOf(path));
        return {};
    }
    // The empty entry goes in before the read, which is what stops a file that refers to itself.
    // Nested loads may add entries meanwhile, but a std::map does not move its elements, so the
    // reference holds. After an error the entry stays nil, and the file is neither run nor
    // reported again.
    Value& result = (*cache)[std::string(path)];
    try {
        result = read(Assets::Evaluate(path));
    } catch (const std::exception& error) {
        // One line that names the file: the message already holds the line within it.
        const std::string_view message = error.what();
        Log::Fault(fmt::format("{}: {}", FileOf(path), message.substr(0, message.find("\nstack traceback:"))));
    }
    return result;
}

} // namespace

Template Template::Load(std::string_view path) {
    // Repeated loads of a good file share one dormant tree, so the resulting templates compare
    // equal.
    const Value root = ReadOnce(path, [](const Value& node) { return &TemplateReader::ReadTree(node); });
    return Template(root.AsObject<SceneObject>());
}

// Nothing is cached here: each call builds a new tree.
Template Template::FromValue(const Value& node, std::string_view file) {
    try {
        return Template(&TemplateReader::ReadTree(node));
    } catch (const std::exception& error) {
        throw ValueError(fmt::format("{}: {}", file, error.what()));
    }
}

Ref<SceneObject> Template::Instantiate(const Placement& placement) const {
    return m_root ? Scene::Instantiate(m_root, placement) : nullptr;
}

// Accepts an object written in place, a resource path or a reference to an object. A path without
// a file throws, so the error can name the field, whereas a file that exists but is bad is logged
// by Load and gives the empty template.
Template ValueTraits<Template>::From(const Value& value) {
    if (value.IsTable()) return Template(&TemplateReader::ReadTree(value));
    if (!value.IsText()) return Template(value.As<Ref<SceneObject>>());
    if (!Assets::Exists(value.Text())) throw ValueError("there is no " + FileOf(value.Text()));
    return Template::Load(value.Text());
}

bool Assets::Exists(std::string_view path) { return Resources::Find(FileOf(path)).has_value(); }

std::vector<std::string> Assets::List(std::string_view folder) {
    std::vector<std::string> paths = Resources::List(folder, ".lua");
    for (std::string& path : paths) path = (std::filesystem::path(folder) / path).string();
    return paths;
}

Value Assets::Load(std::string_view path, const Type& type) {
    return ReadOnce(path, [&type](const Value& fields) {
        // Resolve would take a text for the path of another asset and return a number unchanged,
        // so anything but a table is refused first.
        if (!fields.IsTable()) fields.ThrowExpected("the fields of a " + type.Name());
        return Resolve(fields, {Shape::Kind::SharedRecord, &type});
    });
}

Value Assets::Evaluate(std::string_view path) { return Run(SourceOf(path), FileOf(path)); }

Value Assets::Run(std::string_view source, std::string_view name) {
    static Immortal<ContentState> state;
    return (*state).Run(source, name);
}

// There is no object to search from, so a link to a scene object written as a path fails here.
Value Assets::Resolve(const Value& value, const Shape& shape) { return TemplateReader::Resolve(value, shape, nullptr); }

} // namespace engine
