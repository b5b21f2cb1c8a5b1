#pragma once

#include "game/shell/ui/TableView.h"

namespace Trevalon {

/// The race invitations from friends, the newest first. Drawing it drops those that have long expired.
class GameInviteTableView : public TableView {
private:
    std::string StatusText_NoResults() const override;
    void OnLoadItems(const Value&) override { UpdateItemsGUI(); }
    void OnUpdateItemsGUI() override;
};

} // namespace Trevalon
