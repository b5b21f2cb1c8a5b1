#pragma once

#include <map>
#include <string>

#include "game/shell/ui/ModalView.h"

namespace Trevalon {

class TabItem;

/// The store. Its show data names the tab: "Coins" (the default), "Diamonds", "Gear" or "Free".
class ShopOverlayView : public ModalView {
public:
    /// The parents of the tiles. They take turns as the content of one scroll view.
    Ref<SceneObject> tab_coins;
    Ref<SceneObject> tab_diamonds;
    Ref<SceneObject> tab_gear;
    Ref<SceneObject> tab_offer_wall;
    Ref<SceneObject> tab_free;

private:
    void OnShow(const Value& data) override;
    void SelectTab(const std::string& tab);
    void HideAllTabs();
    void SetupSelect();
    void UpdateCurrency();
    void LoadCoins();
    void LoadDiamonds();
    void LoadGear();
    static void OnOfferWallComplete(int credits);

    std::map<std::string, Ref<SceneObject>> tabRenders;
};

} // namespace Trevalon
