#pragma once

#include "game/shell/ui/ModalView.h"
#include "game/shell/ui/TableView.h"

namespace Trevalon {

/// Today's quests, and the time until the next ones.
class DailyQuestsView : public ModalView {
public:
    void OnViewShow() override;
    void UpdateTimer();
};

/// Its list: a card for each difficulty, whether or not there is a quest for it.
class DailyQuestsTableView : public TableView {
public:
    void OnViewShow() override;

private:
    void OnLoadItems(const Value&) override { UpdateItemsGUI(); }
    void OnUpdateItemsGUI() override;
};

} // namespace Trevalon
