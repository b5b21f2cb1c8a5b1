/*
 * Parses the command line, builds the game from it and runs frames until a quit is asked for. A
 * standard exception on the way ends as its message on stderr and a failing exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "apps/Launch.h"
#include "apps/Version.h"
#include "engine/app/Device.h"

int main(int argc, char** argv) try {
    CLI::App commandLine("Trevalon, a platform racing game");
    commandLine.set_version_flag("--version", fmt::format("trevalon {}", apps::kVersion));
    apps::GameOptions options;
    options.AddTo(commandLine);
    if (const auto exitCode = apps::Parse(commandLine, argc, argv)) return *exitCode;

    apps::Launch game(options);
    while (!engine::Device::IsQuitting()) game.App().RunFrame();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
