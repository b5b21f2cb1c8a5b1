#include "engine/app/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/app/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path dataFolder;

/// Ends a sealed file: the mark, the checksum of all before it in 16 hexadecimal digits, and a line end. A file without
/// the mark was written before there were seals.
constexpr std::string_view kSealMark = "\n#seal ";

/// FNV-1a: the seal guards against damage, not against a player who edits the file.
std::string Checksum(std::string_view content) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : content) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    return fmt::format("{:016x}", hash);
}

std::string Sealed(std::string_view content) { return fmt::format("{}{}{}\n", content, kSealMark, Checksum(content)); }

/// The content of an intact sealed text; an unsealed one as it is; none for a seal that does not fit.
std::optional<std::string> Unsealed(const std::string& text) {
    const std::size_t mark = text.rfind(kSealMark);
    if (mark == std::string::npos) return text;
    const std::string_view content(text.data(), mark);
    if (text.compare(mark, std::string::npos, fmt::format("{}{}\n", kSealMark, Checksum(content))) != 0)
        return std::nullopt;
    return std::string(content);
}

/// None for a copy that is missing. A copy that is there and unreadable is damaged, and is set aside unless `leaveIt`.
std::optional<std::string> ReadCopy(const fs::path& file, const std::function<bool(const std::string&)>& accepts,
                                    bool& damaged, bool leaveIt = false) {
    std::error_code error;
    if (!fs::exists(fs::symlink_status(file, error))) return std::nullopt;
    if (const auto text = Files::Read(file)) {
        if (auto content = Unsealed(*text); content && accepts(*content)) return content;
    }
    damaged = true;
    if (!leaveIt) Files::SetAside(file);
    return std::nullopt;
}

/// The first free name for a damaged copy of the file.
fs::path AsideName(const fs::path& file) {
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    for (int number = 2; fs::exists(fs::symlink_status(aside, error)); ++number)
        aside = fmt::format("{}.damaged{}", file.string(), number);
    return aside;
}

/// Keeps a damaged file under its set-aside name while it also stays where it is, for the mend to replace in one
/// step. A link needs no room on the disk; a copy is the fallback where links are not allowed.
void CopyAside(const fs::path& file) {
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    for (int number = 2; fs::exists(fs::symlink_status(aside, error)); ++number) {
        // Set aside already, by a start whose mend could not be written.
        if (fs::equivalent(file, aside, error)) return;
        aside = fmt::format("{}.damaged{}", file.string(), number);
    }
    error.clear();
    if (link(file.c_str(), aside.c_str()) != 0) fs::copy_file(file, aside, error);
    if (error)
        return Log::Warning(
            fmt::format("{} is damaged and could not be set aside: {}", file.string(), error.message()));
    Log::Warning(fmt::format("{} is damaged and was set aside as {}", file.string(), aside.string()));
}

bool WriteNewFile(const fs::path& file, std::string_view content, mode_t mode) {
    unlink(file.c_str());
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor < 0) return false;
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) break;
        if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
    }
    const bool isOnDisk = content.empty() && fdatasync(descriptor) == 0;
    return close(descriptor) == 0 && isOnDisk;
}

} // namespace

void Files::SetDataFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) {
        throw std::runtime_error(fmt::format("Cannot use the data folder {}: {}", folder.string(), error.message()));
    }
    dataFolder = fs::absolute(folder);
}

const fs::path& Files::DataFolder() {
    if (dataFolder.empty()) throw std::logic_error("No data folder has been chosen");
    return dataFolder;
}

std::optional<std::string> Files::Read(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

bool Files::Write(const fs::path& file, std::string_view content, Access access) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    const fs::path draft = file.string() + ".new";
    if (WriteNewFile(draft, content, access == Access::OwnerOnly ? 0600 : 0644) &&
        rename(draft.c_str(), file.c_str()) == 0) {
        return true;
    }
    Log::Error(fmt::format("Cannot write {}: {}", file.string(), std::strerror(errno)));
    fs::remove(draft, ignored);
    return false;
}

fs::path Files::SpareOf(const fs::path& file) { return file.string() + ".backup"; }

bool Files::WriteKept(const fs::path& file, std::string_view content, Access access) {
    std::error_code error;
    for (const fs::path& copy : {file, SpareOf(file)}) {
        // Nothing could replace a folder in one step.
        if (const auto status = fs::symlink_status(copy, error); fs::exists(status) && !fs::is_regular_file(status))
            SetAside(copy);
    }
    const std::string sealed = Sealed(content);
    const bool isWritten = Write(file, sealed, access);
    return Write(SpareOf(file), sealed, access) && isWritten;
}

Files::KeptContent Files::ReadKept(const fs::path& file, Access access,
                                   const std::function<bool(const std::string&)>& accepts) {
    KeptContent kept;
    std::error_code error;
    if (!fs::exists(fs::symlink_status(file, error))) return kept;
    // A damaged file stays in its place until the spare's content replaces it: were it moved away first, a kill or a
    // full disk before the mend would leave the spare alone, and the next start would take that for a new player.
    const bool canStay = fs::is_regular_file(fs::symlink_status(file, error));
    kept.content = ReadCopy(file, accepts, kept.damaged, canStay);
    if (kept.content) return kept;
    kept.content = ReadCopy(SpareOf(file), accepts, kept.damaged);
    if (!kept.content) {
        if (canStay) SetAside(file);
        return kept;
    }
    if (canStay) CopyAside(file);
    WriteKept(file, *kept.content, access);
    return kept;
}

void Files::SetAside(const fs::path& file) {
    std::error_code error;
    const fs::path aside = AsideName(file);
    fs::rename(file, aside, error);
    if (!error) Log::Warning(fmt::format("{} is damaged and was set aside as {}", file.string(), aside.string()));
}

} // namespace engine
