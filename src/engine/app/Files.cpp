#include "engine/app/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/app/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path dataFolder;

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

void Files::SetAside(const fs::path& file) {
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    for (int number = 2; fs::exists(aside, error); ++number) aside = fmt::format("{}.damaged{}", file.string(), number);
    fs::rename(file, aside, error);
    if (!error) Log::Warning(fmt::format("{} is damaged and was set aside as {}", file.string(), aside.string()));
}

} // namespace engine
