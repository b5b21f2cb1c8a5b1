/*
 * Runs the server on its own: the options are parsed, the address is split into host and port, and
 * the main thread then sleeps in `sigwait` while the server works. SIGINT or SIGTERM wakes it, and
 * leaving the try block destroys the server before the process ends. A standard exception while
 * starting is printed and gives exit code 1.
 */
#include <fmt/format.h>
#include <signal.h>

#include <optional>
#include <string>
#include <utility>

#include <CLI/CLI.hpp>

#include "apps/Version.h"
#include "server/Server.h"

namespace {

/// The signals that end the server. They are blocked before any thread starts, so that only `sigwait` sees them.
sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

/// "HOST:PORT"; port 0 takes a free one.
std::optional<std::pair<std::string, uint16_t>> SplitAddress(const std::string& text) {
    // The last colon splits, so [::1]:8000 gives the host [::1] and the port 8000.
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    const std::string digits = text.substr(colon + 1);
    // Five digits at most keep `stoi` from overflowing; 70000 passes here and is refused by the
    // range check below.
    if (digits.empty() || digits.size() > 5 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    const int port = std::stoi(digits);
    if (port > 65535) return std::nullopt;
    return std::pair{text.substr(0, colon), static_cast<uint16_t>(port)};
}

} // namespace

int main(int argc, char** argv) {
    server::ServerOptions options;
    options.contentFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data";
    std::string address = options.host + ":8000";

    CLI::App app("Trevalon's backend and room relay.");
    app.set_version_flag("--version", fmt::format("trevalon-server {}", apps::kVersion));
    app.add_option("--data-dir", options.dataFolder, "Where the database lives")->required();
    app.add_option("--listen", address, "For TCP and UDP alike (127.0.0.1:8000)")
        ->option_text("HOST:PORT")
        ->check([](const std::string& text) { return SplitAddress(text) ? "" : "expected HOST:PORT"; });
    app.add_option("--tls-cert", options.tlsCertificate, "PEM certificate chain; needed beyond loopback");
    app.add_option("--tls-key", options.tlsKey, "The certificate's PEM key");
    CLI11_PARSE(app, argc, argv);
    std::tie(options.host, options.port) = *SplitAddress(address);

    try {
        // Has to precede the server: a new thread inherits its creator's mask, and one that left
        // these signals open could end the process without the destructor.
        const sigset_t stopSignals = BlockStopSignals();
        const server::Server server(options);
        fmt::print("Listening on {}\n", server.Url());
        // Output to a pipe or a file is buffered, so a script waiting for this line would
        // otherwise not see it.
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
