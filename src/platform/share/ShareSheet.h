#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// Stands in for the phone's share sheet: the text goes to the clipboard, and both text and picture to the folder
/// "shared" in the data folder, where they replace what was shared before.
class ShareSheet {
public:
    /// Gives that folder, for the game to tell the player where to look.
    static std::filesystem::path Open(const std::string& text, const std::filesystem::path& image = {});
};

} // namespace platform
