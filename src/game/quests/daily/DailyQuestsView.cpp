/*
 * Shows the daily quests' panel with its countdown, and fills its list with one card per
 * difficulty.
 */
#include "game/quests/daily/DailyQuestsView.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/quests/daily/DailyQuestController.h"
#include "game/quests/daily/DailyQuestEvent.h"
#include "game/quests/daily/DailyQuestsCardView.h"

namespace Trevalon {

REFLECT(DailyQuestsView, ModalView);
REFLECT(DailyQuestsTableView, TableView);

void DailyQuestsView::OnViewShow() {
    // Fills in the time at once; otherwise the label would wait for the first tick.
    UpdateTimer();
    On<DailyQuestEvent>(DailyQuestEvent::DAILY_QUEST_TIMER_TICK, &DailyQuestsView::UpdateTimer);
    SetTerm("Text_PanelTitle", "home_quests");
    SetTerm("Text_Refresh", "refresh_after");
}

void DailyQuestsView::UpdateTimer() {
    SetLabel("Text_Time", ExtensionMethods::ExpiringString(DailyQuestController::SecondsToNextQuests));
}

void DailyQuestsTableView::OnViewShow() {
    TableView::OnViewShow();
    On<DailyQuestEvent>(DailyQuestEvent::DAILY_QUEST_NEW_DAY_STARTED, [] { NeedsUpdate<DailyQuestsTableView>(); });
}

void DailyQuestsTableView::OnUpdateItemsGUI() {
    const auto& today = DailyQuestController::activeQuests;
    for (const DailyQuestType type : kQuestDifficulties) {
        const Ref<SceneObject> card = AssetPool::GetInto(R::DailyQuestCard, grid->GetObject());
        AddItem(card);
        // Takes the first quest of this difficulty, so a second one would not be shown. If there
        // is none, SetQuest gets null and the card shows its other face, which keeps the number
        // and order of cards the same every day.
        const auto quest = std::ranges::find(today, type, &DailyQuest::type);
        card->GetComponent<DailyQuestsCardView>()->SetQuest(quest == today.end() ? nullptr : *quest);
    }
}

} // namespace Trevalon
