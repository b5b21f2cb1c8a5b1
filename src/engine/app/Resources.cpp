/*
 * Maps the names of content files to the folders that hold them. The index fills from the content
 * folder on first use, and Mount lays further folders over it. Find joins a folder and a name back
 * into a path, which ReadText reads, while List filters what All gathers from the sorted names.
 */
#include "engine/app/Resources.h"

#include <deque>
#include <map>

#include "engine/app/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
/// Each name with the folder that holds it. A whole path for each of the thousands of files would take its folder's
/// components over again, nearly a megabyte in all.
using Index = std::map<std::string, const fs::path*, std::less<>>;

/// The mounted folders, which stay where they are as more are added.
std::deque<fs::path>& Folders() {
    static std::deque<fs::path> folders;
    return folders;
}

// The link leads to the running program, so the folders are found whatever the working directory
// is.
fs::path Home() { return fs::read_symlink("/proc/self/exe").parent_path(); }

void AddFolder(Index& index, const fs::path& folder) {
    if (!fs::is_directory(folder)) throw std::runtime_error("The content folder " + folder.string() + " is missing");
    // Index entries point at this stored copy, so they do not depend on the caller's path.
    const fs::path& mounted = Folders().emplace_back(folder);
    // Joining an empty path adds the closing slash to the count: under "/game/data", the file
    // "/game/data/ui/a.png" is indexed as "ui/a.png".
    const std::size_t prefixLength = (folder / "").native().size();
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) index[entry.path().native().substr(prefixLength)] = &mounted;
    }
}

Index& TheIndex() {
    // Mount comes through here too, so the shipped files are indexed before any that replace them.
    static Index index = [] {
        Index shipped;
        AddFolder(shipped, Resources::ContentFolder());
        return shipped;
    }();
    return index;
}

} // namespace

const fs::path& Resources::ContentFolder() {
    static const fs::path folder = Home() / "data";
    return folder;
}

const fs::path& Resources::BakedFolder() {
    static const fs::path folder = Home() / "baked";
    return folder;
}

void Resources::Mount(const fs::path& folder) { AddFolder(TheIndex(), folder); }

std::optional<fs::path> Resources::Find(std::string_view name) {
    const auto found = TheIndex().find(name);
    return found == TheIndex().end() ? std::nullopt : std::optional(*found->second / found->first);
}

std::optional<std::string> Resources::ReadText(std::string_view name) {
    const auto file = Find(name);
    return file ? Files::Read(*file) : std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    // The closing slash keeps "ui" from matching "uikit/a.png".
    const std::string prefix = (fs::path(folder) / "").string();
    std::vector<std::string> names;
    for (const std::string& path : All(prefix)) {
        const std::string name = path.substr(prefix.size());
        // For "ui" and ".png", "ui/a.png" gives "a", while "ui/icons/b.png" still has a slash
        // after the prefix and is passed over.
        if (name.ends_with(extension) && name.find('/') == std::string::npos) {
            names.push_back(name.substr(0, name.size() - extension.size()));
        }
    }
    return names;
}

std::vector<std::string> Resources::All(std::string_view prefix) {
    std::vector<std::string> names;
    // Names that share a prefix are neighbours in the sorted map, so the walk ends at the first
    // without it.
    for (auto it = TheIndex().lower_bound(prefix); it != TheIndex().end() && it->first.starts_with(prefix); ++it) {
        names.push_back(it->first);
    }
    return names;
}

} // namespace engine
