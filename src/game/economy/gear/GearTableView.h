#pragma once

#include "game/economy/cards/CardsTableView.h"

namespace Trevalon {

/// The whole gear catalogue as small cards; what the player lacks is pale.
class GearTableView : public SmallCardTable {
private:
    void OnViewShow() override;
    void OnUpdateItemsGUI() override;
};

} // namespace Trevalon
