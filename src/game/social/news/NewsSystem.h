#pragma once

#include <vector>

#include "game/social/news/NewsMessageModel.h"

namespace Trevalon {

/// Polls the backend for news and keeps the latest items, also on the device. Scripts know it as "NewsSystem".
class NewsSystem {
public:
    using Item = NewsMessageModel::Ptr;
    using Items = std::vector<Item>;

    /// Seconds between polls while the news screen shows, and otherwise. A change counts from the next switch.
    static inline int ACTIVE_PULL_INTERVAL = 5;
    static inline int BACKGROUND_PULL_INTERVAL = 200;
    static inline int MAX_LOCAL_MESSAGE_LOG_LENGTH = 10;
    static inline bool IsInitialized = false;
    /// A poll asks for what came after this one.
    static Item LAST_NEWS_MESSAGE;

    /// After the first account data.
    static void Init();

    /// Both poll at once.
    static void SetBackgroundMode();
    static void SetActiveMode();
    static void PullMessages();
    /// Takes in a poll's reply, up to its first malformed item.
    static void FromJsonCollection(const std::string& payload);

    /// What it reads is not announced again.
    static void ReadLocalNewsLog();
    /// Drops the oldest items over the limit, and saves the rest.
    static void FlushLocalCache();
    static void AddToLocalLogCache(const Item& model);
    static bool IsMessageInLocalCache(const std::string& messageId);
    /// Oldest first; null before the first item.
    static std::shared_ptr<Items> LoadFromLocalCache();

    /// The pending notification is the newest item since the news screen last opened.
    static void RegisterFirstUnreadNotification(const Item& model);
    static void ClearFirstUnreadNotification() { firstUnreadMessage = nullptr; }
    static Item GetFirstUnreadNotification() { return firstUnreadMessage; }
    static bool HasUnreadMessages() { return firstUnreadMessage != nullptr; }

private:
    friend struct NewsSystemReflection;

    static void PollEvery(int seconds);

    static inline Item firstUnreadMessage;
};

} // namespace Trevalon
