#pragma once

#include <filesystem>
#include <functional>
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
    /// Renames a damaged file to "<name>.damaged", or a numbered name when that is taken. Works on a folder too.
    static void SetAside(const std::filesystem::path& file);

    /// For what the player cannot get back from anywhere else. Writes the content twice, to the file and to its spare
    /// "<name>.backup", each in one step and sealed with a checksum, so that damage to one of them leaves the other.
    static bool WriteKept(const std::filesystem::path& file, std::string_view content, Access access = Access::Anyone);

    struct KeptContent {
        /// None when neither copy could be read.
        std::optional<std::string> content;
        /// A copy was there but damaged, and has been set aside.
        bool damaged = false;
    };
    /// The content of the first intact copy that `accepts`, and the file is mended from the spare when needed. A
    /// missing file counts as none, whatever the spare holds, so that removing it starts anew. A file that `Write`
    /// wrote, without a seal, is read as long as `accepts` takes it.
    static KeptContent ReadKept(const std::filesystem::path& file, Access access,
                                const std::function<bool(const std::string&)>& accepts);
    static std::filesystem::path SpareOf(const std::filesystem::path& file);
};

} // namespace engine
