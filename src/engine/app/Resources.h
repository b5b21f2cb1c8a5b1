#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The index of the shipped content. Everything is found through it, so an id from a peer or a script never becomes a
/// file path. Names are relative to data/ and include the extension.
class Resources {
public:
    /// data/ and the bake's output, which lie beside the program.
    static const std::filesystem::path& ContentFolder();
    static const std::filesystem::path& BakedFolder();

    /// Adds a folder's files to the index, over those of the same name. Tests mount their fixtures.
    static void Mount(const std::filesystem::path& folder);

    static std::optional<std::filesystem::path> Find(std::string_view name);
    static std::optional<std::string> ReadText(std::string_view name);
    /// The files directly in `folder` that end in `extension`, as sorted names without the extension.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);
    /// Every indexed name that starts with `prefix`, sorted.
    static std::vector<std::string> All(std::string_view prefix = "");
};

} // namespace engine
