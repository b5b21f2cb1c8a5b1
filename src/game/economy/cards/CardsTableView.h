#pragma once

#include "game/shell/ui/TableView.h"

namespace Trevalon {

class SmallCardView;

/// A sideways list of small cards, which needs no request to load.
class SmallCardTable : public TableView {
protected:
    void OnLoadItems(const Value& data) override;
    /// A face-up row, still to be filled.
    Ref<SmallCardView> AddCard();
};

/// Every card of the catalogue, with the player's counts.
class CardsTableView : public SmallCardTable {
private:
    void OnUpdateItemsGUI() override;
};

} // namespace Trevalon
