#pragma once

#include <memory>
#include <optional>

#include "apps/GameOptions.h"
#include "engine/app/App.h"
#include "server/Server.h"

namespace apps {

/// A running game: its data folder, its server, its window and its first scene.
class Launch {
public:
    /// Throws with one line for the player when any of it cannot be had.
    explicit Launch(const GameOptions& options);

    engine::App& App() { return *m_app; }
    /// Null with `--server`.
    server::Server* BuiltInServer() { return m_server.get(); }

private:
    // The server outlives the app, whose last requests it still answers.
    std::unique_ptr<server::Server> m_server;
    std::optional<engine::App> m_app;
};

} // namespace apps
