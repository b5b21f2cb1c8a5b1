#pragma once

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>

#include "engine/app/Files.h"
#include "engine/app/Log.h"

/// While it lives, the game has a data folder of its own and logs errors only.
class QuietGame {
public:
    QuietGame() {
        engine::Files::SetDataFolder(m_folder);
        engine::Log::SetPrintLevel(engine::Log::Level::Error);
    }
    QuietGame(const QuietGame&) = delete;
    ~QuietGame() { std::filesystem::remove_all(m_folder); }

private:
    const std::filesystem::path m_folder =
        std::filesystem::temp_directory_path() / fmt::format("trevalon-bench-{}", getpid());
};
