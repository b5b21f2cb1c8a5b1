#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Trevalon {

/// One chat message. The events, the log and the pending notification all share it.
struct ChatMessageModel {
    using Ptr = std::shared_ptr<ChatMessageModel>;

    /// The ids that the next read report will carry.
    static inline std::vector<std::string> aggregatedIDs;

    std::string fromName;
    std::string from;
    std::string to;
    std::string message;
    /// Empty until the backend has given it one.
    std::string id;
    bool read = false;
    bool userWasNotified = false;

    /// From the backend's form; null when anything is missing.
    static Ptr FromJson(const nlohmann::ordered_json& data);

    /// Tells the backend and, unless the sender is blocked, the device log.
    ChatMessageModel& MarkRead(bool blocked);
    /// Ids that come within a moment go out in one report.
    static void MarkMessageRead(const std::string& id);

    /// A message without an id is the same as no other.
    bool HasId(const std::string& other) const { return !id.empty() && id == other; }
    bool IsOwn() const;
    std::string GetMessageExcerpt() const;
    std::string GetAuthor() const;
};

} // namespace Trevalon
