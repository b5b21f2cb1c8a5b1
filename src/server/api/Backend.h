#pragma once

#include <map>

#include "server/api/Presence.h"
#include "server/api/Quotas.h"
#include "server/api/Routes.h"
#include "server/store/DatabasePool.h"
#include "server/store/ServedContent.h"

namespace server {

/// Finds a request's route, checks its token and its account's quotas, and runs it in a transaction. Safe from any
/// thread: each thread reads on a connection of its own, and those that write take turns (DatabasePool).
class Backend {
public:
    struct Question {
        std::string verb;
        std::string path;
        std::string bearerToken;
        std::multimap<std::string, std::string> query;
        /// Plain JSON.
        std::string body;
        /// The client's IPv4 address, dotted.
        std::string address;
    };

    struct Answer {
        int status;
        /// Plain JSON. A refusal is a success with the member "error", a code; one for a quota is 429 or 413, with a
        /// text.
        std::string body;
    };

    /// `isBuiltIn`: see ServerOptions::builtIn.
    Backend(const std::filesystem::path& databaseFile, const std::filesystem::path& contentFolder, const Clock& clock,
            bool isLocal, bool isBuiltIn = false);

    Answer Ask(const Question& question);

private:
    Answer Run(const Question& question);
    std::string Authenticate(Database& db, const std::string& token);
    void KeepWithinQuota(Database& db, const std::string& userId, const KeptBytes& before) const;

    const ServedContent m_content;
    const protocol::Settings m_settings;
    const Quotas m_quotas;
    const Clock& m_clock;
    const bool m_isLocal;
    const bool m_isBuiltIn;
    DatabasePool m_db;
    Presence m_presence;
    RequestPace m_pace;
};

} // namespace server
