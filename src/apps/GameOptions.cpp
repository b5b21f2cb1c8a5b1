/*
 * Binds command-line options to the fields of the options struct, so that parsing writes straight
 * into them and an option left out keeps its field's default. The struct must therefore outlive
 * the parse, and its fields hold the player's choices only once `Parse` has returned none.
 */
#include "apps/GameOptions.h"

#include <CLI/CLI.hpp>

namespace apps {

void GameOptions::AddTo(CLI::App& commandLine) {
    commandLine.add_option("--server", server, "Use this backend in place of the built-in one")->type_name("URL");
    commandLine.add_option("--ca-file", caFile, "Trust the server's private certificate")->check(CLI::ExistingFile);
    commandLine.add_option("--data-dir", dataFolder, "Where saves and preferences are kept")->type_name("DIR");
    commandLine.add_option("--platform", platform, "The phone platform that the game believes it is on")
        ->check(CLI::IsMember({"android", "ios"}));
    // 1280x720 is split at the x into the pair. The range holds for width and height alike, so
    // 100x720 is refused.
    commandLine.add_option("--size", size, "The window's size")
        ->delimiter('x')
        ->check(CLI::Range(160, 8192))
        ->option_text("WxH");
    commandLine.add_flag("--fullscreen", fullscreen, "Fill the screen");
    commandLine.add_flag("--editor", editor, "Behave as inside the development editor");
    commandLine.add_option("--scene", scene, "Start a test scene")->type_name("NAME");
    commandLine.add_flag("--headless", headless, "No window and no sound");
    commandLine.add_option("--seed", seed, "Seed of the random numbers");
}

std::optional<int> Parse(CLI::App& commandLine, int argc, char** argv) {
    commandLine.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + '\n'; });
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // `exit` prints the help, the version or the mistake, and gives 0 for the first two.
        // CLI11's various error codes become one.
        return commandLine.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    }
}

} // namespace apps
