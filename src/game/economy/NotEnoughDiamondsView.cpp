/*
 * Wires the dialog's two buttons when it is shown: one closes it and starts a video for diamonds,
 * the other closes it and opens the shop overlay with "Diamonds" as its argument.
 */
#include "game/economy/NotEnoughDiamondsView.h"

#include "engine/reflect/Reflect.h"
#include "game/ads_analytics/ads/AdsMap.h"
#include "game/screens/store/Diamonds.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {

REFLECT(NotEnoughDiamondsView, ModalView);

void NotEnoughDiamondsView::OnShow(const Value&) {
    SetButtonAction("Button_Free", [this] { OnFree(); });
    SetButtonAction("Button_Purchase", [this] { OnPurchase(); });
}

void NotEnoughDiamondsView::OnFree() {
    Close();
    Diamonds::EarnByVideo(AdsMap::AD_DIAMOND_PACK_TAB);
}

void NotEnoughDiamondsView::OnPurchase() {
    Close();
    ViewManager::Show("ShopOverlay", "Diamonds");
}

} // namespace Trevalon
