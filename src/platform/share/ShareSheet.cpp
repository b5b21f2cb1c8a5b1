/*
 * Leaves the shared text and picture on this machine under fixed file names, so each call works on
 * the same two files.
 */
#include "platform/share/ShareSheet.h"

#include "engine/app/Clipboard.h"
#include "engine/app/Files.h"
#include "engine/app/Log.h"

namespace platform {

using engine::Files;

std::filesystem::path ShareSheet::Open(const std::string& text, const std::filesystem::path& image) {
    engine::CopyToClipboard(text);

    const auto folder = Files::DataFolder() / "shared";
    const auto picture = folder / "picture.png";
    Files::Write(folder / "text.txt", text);
    if (const auto pixels = Files::Read(image)) {
        Files::Write(picture, *pixels);
    } else {
        // Without a readable image, an earlier share's picture must go, or it would lie beside the
        // new text. No earlier picture is fine too.
        std::error_code ignored;
        std::filesystem::remove(picture, ignored);
    }
    engine::Log::Info("Shared through the clipboard and " + folder.string());
    return folder;
}

} // namespace platform
