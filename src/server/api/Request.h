#pragma once

#include <optional>
#include <string>

#include "protocol/ErrorCode.h"
#include "protocol/Settings.h"
#include "server/store/Database.h"

namespace server {

using protocol::ErrorCode;

class Clock;
class Presence;
struct Quotas;
struct ServedContent;

/// Thrown to turn a request down. Whatever the request had written is undone.
struct Refusal {
    ErrorCode code;
};

/// Thrown when a quota is spent: answered with `status`, 429 for a pace and 413 for what an account keeps, and with
/// `message`, a text for the player, as "error". Whatever the request had written is undone.
struct OverQuota {
    int status;
    std::string message;
};

/// Refuses the request unless the condition holds.
void Require(bool condition, ErrorCode code = ErrorCode::ERROR_USER_VALIDATION);

/// Reads the members of a JSON object from a client. A member of the wrong kind or size refuses the request;
/// null counts as absent. It refers to the object, which must outlive it.
class Fields {
public:
    static constexpr size_t kMaxIdLength = 128;

    explicit Fields(const Json& object);

    bool Has(const std::string& key) const;
    const Json& Get(const std::string& key) const;

    /// Empty when absent. The length is in characters.
    std::string Text(const std::string& key, size_t maxLength = kMaxIdLength) const;
    std::string RequiredText(const std::string& key, size_t maxLength = kMaxIdLength) const;
    /// From a number or from its text.
    int32_t Integer(const std::string& key) const;
    /// False when absent.
    bool Flag(const std::string& key) const;
    const Json& List(const std::string& key) const;

private:
    const Json& m_object;
};

/// One request, with all that a route needs to answer it. It runs inside a transaction of its own.
struct Request {
    Database& db;
    const ServedContent& content;
    /// The host's limits, from Settings.json.
    const protocol::Settings& settings;
    const Quotas& quotas;
    const Clock& clock;
    Presence& presence;
    /// Whether the server listens on loopback alone, and may therefore take a client's word for who it is.
    bool isLocal;
    /// Whether this is the game's own server, which may take its one player's word for what their account holds.
    bool isBuiltIn;
    /// The IPv4 address that the request came from, dotted.
    std::string address;

    /// The body's members, or the query's for a GET.
    Fields fields;
    /// What the route's "*" matched.
    std::string wildcard;
    /// The account of the bearer token, or the one that the request made; empty without either. Ids and names in
    /// `fields` are only claims.
    std::string userId;
    int status = 200;
};

} // namespace server
