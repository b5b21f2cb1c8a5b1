/*
 * Fills a sideways grid with pooled, face-up small cards from data already in memory. Loading
 * rewinds the scroll position and refreshes the rows, and CardsTableView supplies one row per
 * catalogue card.
 */
#include "game/economy/cards/CardsTableView.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/ScrollView.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/economy/cards/SkillCards.h"
#include "game/economy/cards/SmallCardView.h"

namespace Trevalon {

REFLECT(SmallCardTable, TableView);
REFLECT(CardsTableView, SmallCardTable);

void SmallCardTable::OnLoadItems(const Value&) {
    scrollView->SetHorizontalPosition(0);
    UpdateItemsGUI();
}

Ref<SmallCardView> SmallCardTable::AddCard() {
    const Ref<SceneObject> row = AssetPool::GetInto(R::SmallCard, grid->GetObject());
    AddItem(row);
    const Ref<SmallCardView> card = row->GetComponent<SmallCardView>();
    card->ShowFront();
    return card;
}

void CardsTableView::OnUpdateItemsGUI() {
    // Rows follow the order of SkillCards::Cards, which is sorted by title when the definitions
    // load.
    for (const SkillCard::Ptr& card : SkillCards::Cards) AddCard()->PopulateInfo(card->CardID, true, false);
}

} // namespace Trevalon
