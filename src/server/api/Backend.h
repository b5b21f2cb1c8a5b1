#pragma once

#include <map>
#include <mutex>

#include "server/api/Presence.h"
#include "server/api/Routes.h"
#include "server/store/ServedContent.h"

namespace server {

/// Finds a request's route, checks its token and runs it in a transaction. Safe from any thread; requests take turns.
class Backend {
public:
    struct Question {
        std::string verb;
        std::string path;
        std::string bearerToken;
        std::multimap<std::string, std::string> query;
        /// Plain JSON.
        std::string body;
    };

    struct Answer {
        int status;
        /// Plain JSON. A refusal is a success with the member "error".
        std::string body;
    };

    /// `isBuiltIn`: see ServerOptions::builtIn.
    Backend(const std::filesystem::path& databaseFile, const std::filesystem::path& contentFolder, const Clock& clock,
            bool isLocal, bool isBuiltIn = false);

    Answer Ask(const Question& question);

private:
    Answer Run(const Question& question);
    std::string Authenticate(const std::string& token);

    const ServedContent m_content;
    const protocol::Settings m_settings;
    const Clock& m_clock;
    const bool m_isLocal;
    const bool m_isBuiltIn;
    std::mutex m_mutex;
    Database m_db;
    Presence m_presence;
};

} // namespace server
