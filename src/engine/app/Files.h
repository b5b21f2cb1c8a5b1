#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The player's writable folder, and whole-file reads and writes.
class Files {
public:
    enum class Access { Anyone, OwnerOnly };

    /// Creates the folder. Throws, naming it, when it cannot be made or written to.
    static void SetDataFolder(const std::filesystem::path& folder);
    static const std::filesystem::path& DataFolder();

    static std::optional<std::string> Read(const std::filesystem::path& file);
    /// Replaces the file in one step, so that a crash leaves the old or the new content, and makes missing folders.
    /// A failure is logged.
    static bool Write(const std::filesystem::path& file, std::string_view content, Access access = Access::Anyone);
    /// Renames a damaged file to "<name>.damaged", or a numbered name when that is taken.
    static void SetAside(const std::filesystem::path& file);
};

} // namespace engine
