/*
 * Adds one card for each catalogue entry, and refreshes the table when the inventory changes.
 */
#include "game/economy/gear/GearTableView.h"

#include "engine/reflect/Reflect.h"
#include "game/core/events/UIEvent.h"
#include "game/economy/cards/SmallCardView.h"
#include "game/economy/gear/Gear.h"

namespace Trevalon {

REFLECT(GearTableView, SmallCardTable);

void GearTableView::OnViewShow() {
    TableView::OnViewShow();
    On<UIEvent>(UIEvent::GEAR_INVENTORY_CHANGED, &GearTableView::UpdateItemsGUI);
}

void GearTableView::OnUpdateItemsGUI() {
    // Each card gets a copy, so it does not depend on `Gear::map`, which a new catalogue replaces.
    for (const GearItem& entry : Gear::map) AddCard()->PopulateGearInfo(std::make_shared<GearItem>(entry), false);
}

} // namespace Trevalon
