#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "protocol/Scrambler.h"

namespace protocol {

/// What differs from one deployment of the game to another: the content of data/Settings.json.
/// Read the named texts with `at`, so that a misspelt name is an error: `settings.links.at("website")`.
struct Settings {
    /// How much chat the backend takes from one account, and hands to another in one reply. A reply must stay well
    /// under what the game reads at once, however many accounts write to one player.
    struct ChatLimits {
        /// Unread messages from one sender to one receiver; more are refused until some are read.
        int unreadPerSender = 500;
        /// A reply holds the oldest this many unread from each sender...
        int oldestPerSender = 20;
        /// ...and this many in all, those of support and of accepted friends first.
        int messagesPerReply = 100;
        /// Messages that one account may send in a minute, to all receivers together.
        int sendsPerMinute = 30;
    };

    /// Must be the same in the server and in all of its clients; changing it makes existing saves unreadable.
    ScrambleTable scrambleTable{};
    /// Base URLs of the backend, without a trailing slash.
    std::map<std::string, std::string> endpoints;
    /// Pages that the game opens or shares.
    std::map<std::string, std::string> links;
    /// Identifiers at outside services.
    std::map<std::string, std::string> keys;
    /// The defaults stand for a missing "chat" or a missing member of it.
    ChatLimits chat;

    /// Reads Settings.json in the content folder (data/). Throws when it is missing or malformed.
    static Settings Load(const std::filesystem::path& contentFolder);
};

} // namespace protocol
