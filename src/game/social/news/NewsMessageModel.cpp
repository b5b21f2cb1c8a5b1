/*
 * Converts a news item from and to JSON, shortens its texts for display and marks it as read.
 */
#include "game/social/news/NewsMessageModel.h"

#include "game/social/Excerpt.h"
#include "game/social/ReplyFields.h"

namespace Trevalon {

NewsMessageModel::Ptr NewsMessageModel::FromJson(const nlohmann::ordered_json& data) {
    if (!ReplyFields::HasAll(data, {"newsID", "body", "title", "author", "created"})) return nullptr;
    const auto text = [&](const char* key) { return JsonText::Member(data, key); };
    // Fills the members in their declared order, body before id. All are strings, so a swap would
    // still compile.
    return std::make_shared<NewsMessageModel>(text("body"), text("newsID"), text("title"), text("author"), text("created"));
}

// Writes the five keys that FromJson demands; without one of them a stored item would read back as
// null.
nlohmann::ordered_json NewsMessageModel::ToJson() const {
    return {{"body", body}, {"title", title}, {"author", author}, {"newsID", id}, {"created", created}};
}

std::string NewsMessageModel::GetTitleExcerpt() const { return Excerpt(title); }

std::string NewsMessageModel::GetMessageExcerpt() const { return Excerpt(body); }

NewsMessageModel& NewsMessageModel::MarkRead() {
    read = userWasNotified = true;
    return *this;
}

} // namespace Trevalon
