#include <fmt/format.h>
#include <signal.h>

#include <CLI/CLI.hpp>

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

} // namespace

int main(int argc, char** argv) {
    server::ServerOptions options;
    options.contentFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data";
    std::pair<std::string, uint16_t> address{options.host, 8000};

    CLI::App app("Trevalon's backend and room relay.");
    app.add_option("--data-dir", options.dataFolder, "Where the database lives")->required();
    app.add_option("--listen", address, "For TCP and UDP alike (127.0.0.1:8000)")->delimiter(':')->option_text("HOST:PORT");
    app.add_option("--tls-cert", options.tlsCertificate, "PEM certificate chain; needed beyond loopback");
    app.add_option("--tls-key", options.tlsKey, "The certificate's PEM key");
    CLI11_PARSE(app, argc, argv);
    std::tie(options.host, options.port) = address;

    try {
        const sigset_t stopSignals = BlockStopSignals();
        const server::Server server(options);
        fmt::print("Listening on {}\n", server.Url());
        std::fflush(stdout);
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
