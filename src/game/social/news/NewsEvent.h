#pragma once

#include "game/core/events/GameEvent.h"
#include "game/social/news/NewsMessageModel.h"

namespace Trevalon {

/// News has come.
struct NewsEvent : Payload<NewsEvent> {
    static constexpr auto MESSAGE_RECEIVED = "NEWS_MESSAGE_RECEIVED"; ///< model, which is not in the log yet
    static constexpr auto UNREAD_MESSAGE_NOTIFICATION = "UNREAD_NEWS_MESSAGE_NOTIFICATION";

    NewsMessageModel::Ptr model;
};

} // namespace Trevalon
