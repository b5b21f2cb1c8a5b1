/*
 * Turns the log of NewsSystem into a list on screen and its pending item into a toast. Opening the
 * view clears the pending item, draws the log, subscribes to new messages and then polls at the
 * active pace; hiding it returns to the background pace. Toasts need no open view, as a static
 * timer looks for a pending item every second.
 */
#include "game/social/news/NewsView.h"

#include <ranges>

#include "engine/reflect/Reflect.h"
#include "engine/render/RichText.h"
#include "engine/ui/ScrollView.h"
#include "game/ads_analytics/Analytics.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/localization/L.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/core/timing/Timer.h"
#include "game/shell/ui/ViewManager.h"
#include "game/social/Notifications.h"
#include "game/social/news/NewsEvent.h"
#include "game/social/news/NewsMessageView.h"
#include "game/social/news/NewsSystem.h"

namespace Trevalon {
namespace {

constexpr auto kToastTimer = "pending_news_message";
constexpr float kToastInterval = 1;
constexpr const char* kUndisturbedScreens[] = {"News", "Chat", "HeroSelect", "LanguageSwitch", "Tutorial", "ShopOverlay", "Lobby"};

} // namespace

REFLECT(NewsView, ModalView)
    .Field("grid", &NewsView::grid)
    .Field("scroll", &NewsView::scroll)
    .Method("ScrollToBottom", &NewsView::ScrollToBottom);

void NewsView::EnableNotificatons() {
    const auto announcePending = [] {
        if (const auto pending = NewsSystem::GetFirstUnreadNotification()) ShowNotification(*pending);
    };
    Timer::Create(kToastInterval)->Tag(kToastTimer)->Unique()->OnStep(announcePending)->Start();
}

void NewsView::ShowNotification(NewsMessageModel& model) {
    // The pending item stays after its toast, so the timer calls this again on each step and the
    // mark keeps it to one toast. One held back by a screen is tried again a second later.
    if (model.userWasNotified || std::ranges::any_of(kUndisturbedScreens, ViewManager::IsViewVisible)) return;
    Notifications::Show(L::T("news_available") + ": " + RichText::Escape(model.GetTitleExcerpt()));
    model.userWasNotified = true;
    NewsEvent::Emit(NewsEvent::UNREAD_MESSAGE_NOTIFICATION);
}

void NewsView::OnShow(const Value&) {
    NewsSystem::ClearFirstUnreadNotification();
    Notifications::ClearAll();

    // It may be shown again before it has faded out.
    UnsubscribeAll();
    ClearMessages();
    if (const auto log = NewsSystem::LoadFromLocalCache()) {
        // The log can exceed the limit between flushes. With 12 items and a limit of 10 the first
        // 2 are skipped; with 4 items the difference is -6, which max turns into 0.
        const int tooOld = std::max<int>(0, std::ssize(*log) - NewsSystem::MAX_LOCAL_MESSAGE_LOG_LENGTH);
        for (const auto& item : *log | std::views::drop(tooOld)) RenderMessage(*item);
    }
    On<NewsEvent>(NewsEvent::MESSAGE_RECEIVED, [this](const NewsEvent& e) {
        if (!NewsSystem::IsMessageInLocalCache(e.model->id)) RenderMessage(*e.model);
    });
    // Comes after the subscription, so that what this poll brings in reaches the handler.
    NewsSystem::SetActiveMode();
    Analytics::SendActionEvent("NEWS_READ");
}

void NewsView::OnHide() {
    NewsSystem::SetBackgroundMode();
    ClearMessages();
}

void NewsView::RenderMessage(NewsMessageModel& model) {
    const auto item = AssetPool::GetInto(R::NewsMessage, grid)->GetComponent<NewsMessageView>();
    // Items arrive oldest first and each goes above those before it, so the newest ends on top.
    item->GetObject()->SetAsFirstSibling();
    item->SetTitle(model.title);
    item->SetAuthor(model.author);
    item->SetMessage(model.body);
    item->SetDate(model.created);
    model.MarkRead();
}

void NewsView::ClearMessages() {
    ExtensionMethods::RecycleChildren(grid);
    if (scroll) scroll->SetVerticalPosition(1);
}

void NewsView::ScrollToBottom() {
    if (scroll) scroll->SetVerticalPosition(0);
}

} // namespace Trevalon
