/*
 * Polls the backend on a timer and takes replies in along one path: a new item is announced as an
 * event, added to the log in the cache and kept as the pending notification, after which the log
 * is trimmed and saved to the preferences. The last item added also tells the next poll where to
 * go on. NewsView sets the pace of the polls and draws from the same log.
 */
#include "game/social/news/NewsSystem.h"

#include <nlohmann/json.hpp>

#include "engine/app/Log.h"
#include "engine/app/Preferences.h"
#include "engine/reflect/Reflect.h"
#include "game/backend/JsonText.h"
#include "game/backend/RestAPI.h"
#include "game/core/Cache.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/GameGuard.h"
#include "game/core/lua/LuaMap.h"
#include "game/core/timing/Timer.h"
#include "game/shell/Globals.h"
#include "game/social/news/NewsEvent.h"
#include "game/social/news/NewsView.h"

namespace Trevalon {
namespace {

using Json = JsonText::Json;

/// In the cache and, scrambled, in the preferences.
constexpr auto kLogKey = "news_log";
constexpr auto kPollTimer = "news_message_pull";

} // namespace

// In one file, so that they are made in this order.
const NewsMessageModel::Ptr NewsMessageModel::EMPTY = std::make_shared<NewsMessageModel>(NewsMessageModel{.id = "Empty"});
NewsSystem::Item NewsSystem::LAST_NEWS_MESSAGE = NewsMessageModel::EMPTY;

REFLECT(NewsSystem)
    .StaticField("ACTIVE_PULL_INTERVAL", &NewsSystem::ACTIVE_PULL_INTERVAL)
    .StaticField("BACKGROUND_PULL_INTERVAL", &NewsSystem::BACKGROUND_PULL_INTERVAL)
    .StaticField("MAX_LOCAL_MESSAGE_LOG_LENGTH", &NewsSystem::MAX_LOCAL_MESSAGE_LOG_LENGTH)
    .StaticField("IsInitialized", &NewsSystem::IsInitialized);

void NewsSystem::Init() {
    if (std::exchange(IsInitialized, true)) return;
    LuaMap::RegisterType<NewsSystem>();
    NewsView::EnableNotificatons();
    // Comes before the first poll, which then sends the id of the last stored item and finds the
    // stored ones already logged.
    ReadLocalNewsLog();
    SetBackgroundMode();
}

void NewsSystem::SetBackgroundMode() { PollEvery(BACKGROUND_PULL_INTERVAL); }

void NewsSystem::SetActiveMode() { PollEvery(ACTIVE_PULL_INTERVAL); }

void NewsSystem::PollEvery(int seconds) {
    Timer::Create(seconds)->Tag(kPollTimer)->Unique()->OnStep(PullMessages)->Start();
    PullMessages();
}

void NewsSystem::PullMessages() {
    if (!Globals::IsOnline) return;
    // Until an item has been logged this sends the id of EMPTY, so the pointer needs no null
    // check.
    RestAPI::GetNewsMessages(LAST_NEWS_MESSAGE->id, FromJsonCollection, [](ErrorCode code) { Log::Info(ExtensionMethods::Message(code)); });
}

void NewsSystem::FromJsonCollection(const std::string& payload) {
    const Json reply = JsonText::Read(payload);
    if (!reply.is_array() || reply.empty()) return;
    for (const Json& element : reply) {
        const Item item = NewsMessageModel::FromJson(element);
        if (!item) return;
        if (IsMessageInLocalCache(item->id)) continue;
        // Must come before the item is logged: an open NewsView skips a message that it already
        // finds in the log, so in the other order new items would not be drawn.
        NewsEvent::Emit(NewsEvent::MESSAGE_RECEIVED, {}, {.model = item});
        AddToLocalLogCache(item);
        RegisterFirstUnreadNotification(item);
    }
    FlushLocalCache();
}

void NewsSystem::ReadLocalNewsLog() {
    const Json stored = JsonText::Read(GameGuard::Decode(Preferences::GetString(GameGuard::Encode(kLogKey))));
    if (!stored.is_array()) return;
    for (const Json& element : stored) {
        if (const Item item = NewsMessageModel::FromJson(element)) AddToLocalLogCache(item);
    }
}

void NewsSystem::FlushLocalCache() {
    const auto log = LoadFromLocalCache();
    if (!log) return;
    // With a limit of 10, 13 items lose the first 3, while 4 items lose none because the clamp
    // lowers the count to 4. A negative limit counts as 0 and empties the log.
    log->erase(log->begin(), log->end() - std::clamp<int>(MAX_LOCAL_MESSAGE_LOG_LENGTH, 0, log->size()));

    Json stored = Json::array();
    for (const Item& item : *log) stored.push_back(item->ToJson());
    Preferences::SetString(GameGuard::Encode(kLogKey), GameGuard::Encode(JsonText::Write(stored)));
}

void NewsSystem::AddToLocalLogCache(const Item& model) {
    if (model->id.empty() || IsMessageInLocalCache(model->id)) return;
    if (!LoadFromLocalCache()) Cache::Set(kLogKey, std::make_shared<Items>());
    LoadFromLocalCache()->push_back(model);
    // The last item added counts as the latest, whatever its date, so replies and the stored log
    // have to run from oldest to newest.
    LAST_NEWS_MESSAGE = model;
}

bool NewsSystem::IsMessageInLocalCache(const std::string& messageId) {
    const auto log = LoadFromLocalCache();
    return log && std::ranges::count(*log, messageId, &NewsMessageModel::id) > 0;
}

std::shared_ptr<NewsSystem::Items> NewsSystem::LoadFromLocalCache() { return Cache::Get<std::shared_ptr<Items>>(kLogKey); }

void NewsSystem::RegisterFirstUnreadNotification(const Item& model) {
    // An item with the same id keeps the object already held, together with its userWasNotified
    // mark.
    if (!firstUnreadMessage || firstUnreadMessage->id != model->id) firstUnreadMessage = model;
}

} // namespace Trevalon
