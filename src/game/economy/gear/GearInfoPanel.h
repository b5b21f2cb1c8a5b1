#pragma once

#include "game/shell/ui/View.h"

namespace engine {
class Image;
} // namespace engine

namespace Trevalon {

class GearSlot;
struct GearItem;
struct ShopEvent;
struct UIEvent;

/// The card that takes the hero's place on the home screen while a gear item is selected, to wear, take off, unlock or
/// sell it. It is inactive while closed, and listens all the same.
class GearInfoPanel : public View {
public:
    Ref<Label> title;
    Ref<Label> info;
    Ref<Button> equipButton;
    Ref<Button> sellButton;
    Ref<Image> skillIcon;

private:
    void OnViewInit() override;
    /// Subscribes after the home screen, which empties the slots before this asks what is selected.
    void OnViewShow() override;
    /// These two close and open the panel.
    void ShowCharacterPreview();
    void HideCharacterPreview();
    void Dismiss();
    void OnItemSelected(const ShopEvent& e);
    void GearSlotSelected(const UIEvent& e);
    void InitGUI();
    void DragonHeadVisibility(bool isVisible);
    /// Shows one of the two confirmations, or neither.
    void Ask(Ref<SceneObject> question);

    void OnEquip();
    static void EquipGearSlot(const GearSlot& slot);
    void OnSell();
    void OnUnlock();

    Ref<GearSlot> selectedSlot;
    Ref<SceneObject> confirmSale;
    Ref<SceneObject> confirmUnlock;
};

} // namespace Trevalon
