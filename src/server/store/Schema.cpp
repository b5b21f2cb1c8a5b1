#include "server/store/Schema.h"

namespace server {
namespace {

constexpr const char* kFirstTables = R"sql(
CREATE TABLE users (
    id TEXT PRIMARY KEY,
    username TEXT NOT NULL UNIQUE COLLATE NOCASE,
    created_at REAL NOT NULL,
    sessions INTEGER NOT NULL DEFAULT 0,
    client_version TEXT NOT NULL DEFAULT '',
    -- What the game saves with PUT /user. The columns below repeat the parts that lists show and sort by.
    profile JSON NOT NULL,
    level INTEGER AS (profile ->> 'level') STORED,
    league_id INTEGER AS (profile ->> 'league_id') STORED,
    league_points INTEGER AS (profile ->> 'league_points') STORED,
    inventory TEXT AS (profile ->> 'inventory') STORED,
    status INTEGER AS (profile ->> 'status') STORED
);
CREATE INDEX users_by_points ON users (league_points DESC);

-- One row for each installation that may log in to an account.
CREATE TABLE clients (
    id TEXT PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES users,
    secret_hash TEXT NOT NULL,
    password_hash TEXT NOT NULL
);

CREATE TABLE tokens (hash TEXT PRIMARY KEY, user_id TEXT NOT NULL REFERENCES users);
CREATE INDEX tokens_by_user ON tokens (user_id);

CREATE TABLE service_links (
    service TEXT NOT NULL,
    service_user_id TEXT NOT NULL,
    user_id TEXT NOT NULL REFERENCES users,
    PRIMARY KEY (service, service_user_id),
    UNIQUE (user_id, service)
);

CREATE TABLE gear_items (
    hash TEXT PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES users,
    id TEXT NOT NULL,
    equiped TEXT NOT NULL,
    bypassTierGate BOOLEAN NOT NULL
);
CREATE INDEX gear_by_user ON gear_items (user_id);

CREATE TABLE gear_slots (
    user_id TEXT NOT NULL REFERENCES users,
    hero TEXT NOT NULL,
    slots INTEGER NOT NULL,
    PRIMARY KEY (user_id, hero)
);

-- Two rows for each pair, one from either side.
CREATE TABLE friends (
    user_id TEXT NOT NULL REFERENCES users,
    friend_id TEXT NOT NULL REFERENCES users,
    state INTEGER NOT NULL,
    PRIMARY KEY (user_id, friend_id)
);

-- Waiting for the next status poll of to_id.
CREATE TABLE requests (
    to_id TEXT NOT NULL REFERENCES users,
    from_id TEXT NOT NULL REFERENCES users,
    type TEXT NOT NULL,
    race_password TEXT,
    PRIMARY KEY (to_id, from_id, type)
);

CREATE TABLE contacts (
    user_id TEXT NOT NULL REFERENCES users,
    contact_id TEXT NOT NULL REFERENCES users,
    state TEXT NOT NULL,
    PRIMARY KEY (user_id, contact_id)
);

-- Unread messages only: players keep their own logs. Either end may be 'support_agent', who has no account.
CREATE TABLE messages (
    id TEXT PRIMARY KEY DEFAULT (lower(hex(randomblob(12)))),
    from_id TEXT NOT NULL,
    to_id TEXT NOT NULL,
    message TEXT NOT NULL
);
CREATE INDEX messages_by_receiver ON messages (to_id, from_id);

CREATE TABLE redeemed_codes (user_id TEXT NOT NULL REFERENCES users, code TEXT NOT NULL, PRIMARY KEY (user_id, code));

CREATE TABLE failed_codes (user_id TEXT NOT NULL REFERENCES users, tried_at REAL NOT NULL);

CREATE TABLE pending_rewards (user_id TEXT NOT NULL REFERENCES users, currency TEXT NOT NULL, amount INTEGER NOT NULL);
CREATE INDEX rewards_by_user ON pending_rewards (user_id);

-- Feedback ('issues', 'comments') and touch heatmaps ('heatmap', without a title).
CREATE TABLE reports (kind TEXT NOT NULL, received_at REAL NOT NULL, title TEXT NOT NULL, content TEXT NOT NULL);
CREATE INDEX reports_by_kind ON reports (kind);
)sql";

/// The account of the sender's token, whatever the report itself says; empty for a report without a token.
constexpr const char* kReportSender = "ALTER TABLE reports ADD COLUMN user_id TEXT NOT NULL DEFAULT ''";

/// When each account sent its recent messages, so that none can flood chat. Rows older than a minute go.
constexpr const char* kMessagePace = R"sql(
CREATE TABLE message_sends (from_id TEXT NOT NULL, sent_at REAL NOT NULL);
CREATE INDEX message_sends_by_sender ON message_sends (from_id);
)sql";

/// The purchases that were applied lately, so that a resend after a lost reply is not applied twice.
constexpr const char* kPurchases = R"sql(
CREATE TABLE purchases (
    user_id TEXT NOT NULL REFERENCES users,
    id TEXT NOT NULL,
    reply JSON NOT NULL,
    PRIMARY KEY (user_id, id)
);
)sql";

/// The outcome of each change of an account's goods, so that a resend after a lost reply gets the same answer.
constexpr const char* kChanges = R"sql(
CREATE TABLE changes (
    user_id TEXT NOT NULL REFERENCES users,
    id TEXT NOT NULL,
    outcome JSON NOT NULL,
    PRIMARY KEY (user_id, id)
);
)sql";

/// Achievements as a set of their own, so that saving one finds it by its key and leaves the others be.
constexpr const char* kAchievements = R"sql(
CREATE TABLE achievements (
    user_id TEXT NOT NULL REFERENCES users,
    id TEXT NOT NULL,
    progress INTEGER,
    last_claimed_level INTEGER,
    UNIQUE (user_id, id)
);
INSERT OR IGNORE INTO achievements (user_id, id, progress, last_claimed_level)
    SELECT users.id, entry.value ->> 'id', entry.value ->> 'progress', entry.value ->> 'last_claimed_level'
    FROM users, json_each(users.profile, '$.achievements') AS entry WHERE entry.value ->> 'id' IS NOT NULL;
UPDATE users SET profile = json_remove(profile, '$.achievements');
)sql";

/// What each account keeps on the server, kept up to date by the tables themselves: its profile, achievements, unread
/// messages that it sent, and reports. A row costs 32 bytes beside its text, so that many small ones count too.
constexpr const char* kStoredBytes = R"sql(
CREATE TABLE stored_bytes (user_id TEXT PRIMARY KEY, bytes INTEGER NOT NULL) WITHOUT ROWID;

CREATE TRIGGER profile_made AFTER INSERT ON users BEGIN
    INSERT INTO stored_bytes VALUES (NEW.id, length(CAST(NEW.profile AS BLOB)))
    ON CONFLICT DO UPDATE SET bytes = bytes + excluded.bytes;
END;
CREATE TRIGGER profile_saved AFTER UPDATE OF profile ON users BEGIN
    UPDATE stored_bytes SET bytes = bytes + length(CAST(NEW.profile AS BLOB)) - length(CAST(OLD.profile AS BLOB))
    WHERE user_id = NEW.id;
END;
CREATE TRIGGER achievement_made AFTER INSERT ON achievements BEGIN
    UPDATE stored_bytes SET bytes = bytes + 32 + length(CAST(NEW.id AS BLOB)) WHERE user_id = NEW.user_id;
END;
CREATE TRIGGER achievement_gone AFTER DELETE ON achievements BEGIN
    UPDATE stored_bytes SET bytes = bytes - 32 - length(CAST(OLD.id AS BLOB)) WHERE user_id = OLD.user_id;
END;
CREATE TRIGGER message_sent AFTER INSERT ON messages BEGIN
    UPDATE stored_bytes SET bytes = bytes + 32 + length(CAST(NEW.message AS BLOB)) WHERE user_id = NEW.from_id;
END;
CREATE TRIGGER message_read AFTER DELETE ON messages BEGIN
    UPDATE stored_bytes SET bytes = bytes - 32 - length(CAST(OLD.message AS BLOB)) WHERE user_id = OLD.from_id;
END;
CREATE TRIGGER report_made AFTER INSERT ON reports BEGIN
    UPDATE stored_bytes SET bytes = bytes + 32 + length(CAST(NEW.title AS BLOB)) + length(CAST(NEW.content AS BLOB))
    WHERE user_id = NEW.user_id;
END;
CREATE TRIGGER report_gone AFTER DELETE ON reports BEGIN
    UPDATE stored_bytes SET bytes = bytes - 32 - length(CAST(OLD.title AS BLOB)) - length(CAST(OLD.content AS BLOB))
    WHERE user_id = OLD.user_id;
END;

INSERT INTO stored_bytes SELECT id, length(CAST(profile AS BLOB)) FROM users;
UPDATE stored_bytes SET bytes = stored_bytes.bytes + counted.bytes
FROM (SELECT user_id, sum(bytes) AS bytes FROM (
          SELECT user_id, 32 + length(CAST(id AS BLOB)) AS bytes FROM achievements
          UNION ALL SELECT from_id, 32 + length(CAST(message AS BLOB)) FROM messages
          UNION ALL SELECT user_id, 32 + length(CAST(title AS BLOB)) + length(CAST(content AS BLOB)) FROM reports)
      GROUP BY user_id) AS counted
WHERE stored_bytes.user_id = counted.user_id;
)sql";

/// Quotas that go by the address that a request came from: new accounts, and wrong promo codes.
constexpr const char* kAddressQuotas = R"sql(
ALTER TABLE failed_codes ADD COLUMN address TEXT NOT NULL DEFAULT '';
CREATE INDEX failed_codes_by_user ON failed_codes (user_id);
CREATE INDEX failed_codes_by_address ON failed_codes (address);
CREATE INDEX failed_codes_by_time ON failed_codes (tried_at);
CREATE TABLE sign_ups (address TEXT NOT NULL, made_at REAL NOT NULL);
CREATE INDEX sign_ups_by_address ON sign_ups (address, made_at);
CREATE INDEX sign_ups_by_time ON sign_ups (made_at);
)sql";

/// Unread chat that an account sent is counted apart from what it keeps, so that friends who never read it cannot stop
/// the account's saves; it has a quota of its own. Both are counted afresh from the tables.
constexpr const char* kUnreadChatBytes = R"sql(
ALTER TABLE stored_bytes ADD COLUMN unread_chat INTEGER NOT NULL DEFAULT 0;

DROP TRIGGER profile_made;
CREATE TRIGGER profile_made AFTER INSERT ON users BEGIN
    INSERT INTO stored_bytes (user_id, bytes) VALUES (NEW.id, length(CAST(NEW.profile AS BLOB)))
    ON CONFLICT DO UPDATE SET bytes = bytes + excluded.bytes;
END;
DROP TRIGGER message_sent;
DROP TRIGGER message_read;
CREATE TRIGGER message_sent AFTER INSERT ON messages BEGIN
    UPDATE stored_bytes SET unread_chat = unread_chat + 32 + length(CAST(NEW.message AS BLOB))
    WHERE user_id = NEW.from_id;
END;
CREATE TRIGGER message_read AFTER DELETE ON messages BEGIN
    UPDATE stored_bytes SET unread_chat = unread_chat - 32 - length(CAST(OLD.message AS BLOB))
    WHERE user_id = OLD.from_id;
END;

UPDATE stored_bytes SET bytes = length(CAST(users.profile AS BLOB)), unread_chat = 0
FROM users WHERE users.id = stored_bytes.user_id;
UPDATE stored_bytes SET bytes = stored_bytes.bytes + counted.bytes
FROM (SELECT user_id, sum(bytes) AS bytes FROM (
          SELECT user_id, 32 + length(CAST(id AS BLOB)) AS bytes FROM achievements
          UNION ALL SELECT user_id, 32 + length(CAST(title AS BLOB)) + length(CAST(content AS BLOB)) FROM reports)
      GROUP BY user_id) AS counted
WHERE stored_bytes.user_id = counted.user_id;
UPDATE stored_bytes SET unread_chat = counted.bytes
FROM (SELECT from_id, sum(32 + length(CAST(message AS BLOB))) AS bytes FROM messages GROUP BY from_id) AS counted
WHERE stored_bytes.user_id = counted.from_id;
)sql";

/// The answers kept for resends count toward what an account keeps, apart from the rest, since the server forgets the
/// oldest of them by itself (oldest first, by the index); gear counts with the rest. Both are counted afresh.
constexpr const char* kAnswerAndGearBytes = R"sql(
ALTER TABLE stored_bytes ADD COLUMN answers INTEGER NOT NULL DEFAULT 0;
CREATE INDEX changes_by_user ON changes (user_id);

CREATE TRIGGER answer_kept AFTER INSERT ON changes BEGIN
    UPDATE stored_bytes SET answers = answers + 32 + length(CAST(NEW.id AS BLOB)) + length(CAST(NEW.outcome AS BLOB))
    WHERE user_id = NEW.user_id;
END;
CREATE TRIGGER answer_forgotten AFTER DELETE ON changes BEGIN
    UPDATE stored_bytes SET answers = answers - 32 - length(CAST(OLD.id AS BLOB)) - length(CAST(OLD.outcome AS BLOB))
    WHERE user_id = OLD.user_id;
END;
CREATE TRIGGER gear_added AFTER INSERT ON gear_items BEGIN
    UPDATE stored_bytes SET bytes = bytes + 32 + length(CAST(NEW.hash AS BLOB)) + length(CAST(NEW.id AS BLOB))
                                    + length(CAST(NEW.equiped AS BLOB))
    WHERE user_id = NEW.user_id;
END;
CREATE TRIGGER gear_worn AFTER UPDATE OF equiped ON gear_items BEGIN
    UPDATE stored_bytes SET bytes = bytes + length(CAST(NEW.equiped AS BLOB)) - length(CAST(OLD.equiped AS BLOB))
    WHERE user_id = NEW.user_id;
END;
CREATE TRIGGER gear_gone AFTER DELETE ON gear_items BEGIN
    UPDATE stored_bytes SET bytes = bytes - 32 - length(CAST(OLD.hash AS BLOB)) - length(CAST(OLD.id AS BLOB))
                                    - length(CAST(OLD.equiped AS BLOB))
    WHERE user_id = OLD.user_id;
END;
CREATE TRIGGER slots_added AFTER INSERT ON gear_slots BEGIN
    UPDATE stored_bytes SET bytes = bytes + 32 + length(CAST(NEW.hero AS BLOB)) WHERE user_id = NEW.user_id;
END;
CREATE TRIGGER slots_gone AFTER DELETE ON gear_slots BEGIN
    UPDATE stored_bytes SET bytes = bytes - 32 - length(CAST(OLD.hero AS BLOB)) WHERE user_id = OLD.user_id;
END;

UPDATE stored_bytes SET answers = counted.bytes
FROM (SELECT user_id, sum(32 + length(CAST(id AS BLOB)) + length(CAST(outcome AS BLOB))) AS bytes FROM changes
      GROUP BY user_id) AS counted
WHERE stored_bytes.user_id = counted.user_id;
UPDATE stored_bytes SET bytes = stored_bytes.bytes + counted.bytes
FROM (SELECT user_id, sum(bytes) AS bytes FROM (
          SELECT user_id, 32 + length(CAST(hash AS BLOB)) + length(CAST(id AS BLOB)) + length(CAST(equiped AS BLOB))
              AS bytes FROM gear_items
          UNION ALL SELECT user_id, 32 + length(CAST(hero AS BLOB)) FROM gear_slots)
      GROUP BY user_id) AS counted
WHERE stored_bytes.user_id = counted.user_id;
)sql";

constexpr const char* kSteps[] = {kFirstTables,  kReportSender, kMessagePace,   kPurchases,       kChanges,
                                  kAchievements, kStoredBytes,  kAddressQuotas, kUnreadChatBytes, kAnswerAndGearBytes};

/// A hash is 64 lower-case hexadecimal digits.
constexpr const char* kUnreadableRows[] = {
    "SELECT id FROM users WHERE NOT json_valid(profile) LIMIT 1",
    "SELECT id FROM clients WHERE length(secret_hash) != 64 OR secret_hash GLOB '*[^0-9a-f]*' "
    "OR length(password_hash) != 64 OR password_hash GLOB '*[^0-9a-f]*' LIMIT 1",
};

} // namespace

std::span<const char* const> SchemaSteps() { return kSteps; }

std::span<const char* const> UnreadableRows() { return kUnreadableRows; }

} // namespace server
