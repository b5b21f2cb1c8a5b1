#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

namespace CLI {
class App;
}

namespace apps {

/// The command line that the game and its test driver share.
struct GameOptions {
    /// Empty for the built-in server.
    std::string server;
    std::filesystem::path caFile;
    std::filesystem::path dataFolder;
    std::string platform = "android";
    std::pair<int, int> size{1280, 720};
    bool fullscreen = false;
    bool editor = false;
    std::string scene = "Main";
    bool headless = false;
    std::optional<std::uint64_t> seed;

    void AddTo(CLI::App& commandLine);
};

/// None when the program should go on; otherwise its exit code, after the help or one line that names the mistake.
std::optional<int> Parse(CLI::App& commandLine, int argc, char** argv);

} // namespace apps
