#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace Trevalon {

/// One item of the news.
struct NewsMessageModel {
    using Ptr = std::shared_ptr<NewsMessageModel>;

    /// Stands for the last item while there is none.
    static const Ptr EMPTY;

    std::string body;
    std::string id;
    std::string title;
    std::string author;
    /// A date as the backend writes it.
    std::string created;
    /// These two are not stored.
    bool read = false;
    bool userWasNotified = false;

    /// Null when anything is missing.
    static Ptr FromJson(const nlohmann::ordered_json& data);
    nlohmann::ordered_json ToJson() const;

    std::string GetTitleExcerpt() const;
    std::string GetMessageExcerpt() const;
    NewsMessageModel& MarkRead();
};

} // namespace Trevalon
