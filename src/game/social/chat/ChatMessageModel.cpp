/*
 * Builds messages from the backend's records, tells whose they are, and gathers the ids of read
 * ones in a shared list that a timer sends off.
 */
#include "game/social/chat/ChatMessageModel.h"

#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/core/timing/Timer.h"
#include "game/social/Excerpt.h"
#include "game/social/ReplyFields.h"
#include "game/social/chat/ChatSystem.h"

namespace Trevalon {
namespace {

constexpr auto kReportTimer = "message_aggregator";
constexpr float kReportDelay = 0.3f;

} // namespace

ChatMessageModel::Ptr ChatMessageModel::FromJson(const nlohmann::ordered_json& data) {
    // The keys are checked first, since looking up a missing one in constant JSON is undefined.
    if (!ReplyFields::HasAll(data, {"_id", "message", "from", "fromName", "read", "to"}) || !data["read"].is_boolean())
        return nullptr;
    const auto text = [&](const char* key) { return JsonText::Member(data, key); };
    return std::make_shared<ChatMessageModel>(text("fromName"), text("from"), text("to"), text("message"), text("_id"), data["read"] == true);
}

ChatMessageModel& ChatMessageModel::MarkRead(bool blocked) {
    // A message already read is not reported or saved again.
    if (read) return *this;
    read = userWasNotified = true;
    MarkMessageRead(id);
    if (!blocked) ChatSystem::SaveToDevice(*this);
    return *this;
}

void ChatMessageModel::MarkMessageRead(const std::string& id) {
    // The first id starts the 0.3 second timer and later ones just join the list, so three quick
    // calls make one report.
    const bool isReportDue = !aggregatedIDs.empty();
    aggregatedIDs.push_back(id);
    if (isReportDue) return;
    // The exchange empties the list, so that the next id starts a new timer.
    const auto report = [] { RestAPI::MarkChatMessageRead(std::exchange(aggregatedIDs, {})); };
    Timer::Wait(kReportDelay, report)->Tag(kReportTimer)->Start();
}

bool ChatMessageModel::IsOwn() const { return User::Current && from == User::Current->id; }

std::string ChatMessageModel::GetMessageExcerpt() const { return Excerpt(message); }

std::string ChatMessageModel::GetAuthor() const { return IsOwn() ? User::Current->username : fromName; }

} // namespace Trevalon
