/*
 * Reads the command line, sets up the data folder and the content, then has a Driver play the
 * script against a freshly launched game. The exit code tells whether the script got through, and
 * the reason for a failure goes to stderr.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>

#include "apps/Launch.h"
#include "engine/app/Log.h"
#include "engine/app/Resources.h"
#include "play/driver/Driver.h"

namespace {

/// Keeps a script that names no data folder away from the player's saves.
class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp writes the folder's real name over the X's, so the path afterwards names the
        // folder that was made.
        if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make " + path);
    }
    ~ScratchFolder() {
        // With an error code remove_all does not throw for a file it cannot delete, which matters
        // in a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string path = std::filesystem::temp_directory_path() / "trevalon-drive-XXXXXX";
};

engine::Table ScriptArguments(const std::vector<std::string>& pairs) {
    engine::Table table;
    for (const std::string& pair : pairs) {
        const std::size_t sign = pair.find('=');
        // Splits at the first sign only, so "filter=a=b" gives "filter" the value "a=b". Values
        // arrive as strings, numbers too.
        table.Set(pair.substr(0, sign), sign == std::string::npos ? engine::Value(true) : pair.substr(sign + 1));
    }
    return table;
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App commandLine("Trevalon, played by a script");
    apps::GameOptions options;
    std::filesystem::path script, mount;
    std::vector<std::string> arguments;
    bool fast = false;
    commandLine.add_option("script", script, "The Lua script that plays")->required()->check(CLI::ExistingFile);
    commandLine.add_flag("--fast", fast, "Run the clock as fast as the machine allows");
    const CLI::Validator assignment(
        [](const std::string& entry) {
            return entry.find('=') == std::string::npos ? "expected NAME=VALUE, not " + entry : std::string();
        },
        "");
    commandLine.add_option("--arg", arguments, "An entry of the script's table `args`")
        ->type_name("NAME=VALUE")
        ->check(assignment);
    commandLine.add_option("--mount", mount, "Content that lies over data/")->check(CLI::ExistingDirectory);
    options.AddTo(commandLine);
    if (const auto exitCode = apps::Parse(commandLine, argc, argv)) return *exitCode;

    // Declared before the driver and the game, so it is removed after both are gone. The
    // function's try block unwinds these locals before its handler runs, so a failed script leaves
    // no folder behind either.
    const ScratchFolder scratch;
    if (options.dataFolder.empty()) options.dataFolder = scratch.path;
    if (!mount.empty()) engine::Resources::Mount(mount);

    // Made before the game, so that faults and events of the launch are recorded as well.
    play::Driver driver;
    apps::Launch game(options);
    driver.Run(game, fast, script, ScriptArguments(arguments));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
