#pragma once

#include <string>

#include "game/shell/ui/View.h"

namespace Trevalon {

struct ShopEvent;

/// The home screen's panel about the hero or pet on show: name, description and skill, and the price of one that the
/// player does not own yet.
class ShopCharacterInfo : public View {
public:
    /// The store category and the screen whose selection it follows.
    std::string category;
    std::string view;
    /// The skill's details, and the button that closes them.
    Ref<RectTransform> characterSkillInfo;
    Ref<Button> characterSkillInfoCloseArea;

    void OnButton_Buy();

private:
    void OnViewInit() override;
    void OnViewShow() override;
    void PopulateInfo(const std::string& inventoryID);
    void PopulateSkill();
    /// An owned item has the info button where the others have the buy button, and its details can be closed.
    void EnableCharacterInfoButton();
    void DisableCharacterInfoButton();
    void ShowInfoButton(bool isShown);
    void ShowCharacterInfo() { characterSkillInfo->GetObject()->SetActive(true); }
    void HideCharacterInfo() { characterSkillInfo->GetObject()->SetActive(false); }
    void OnPurchased(const ShopEvent& e);
    void OnPurchaseFailed(const ShopEvent& e);

    Ref<Button> characterInfoButton;
    /// The store's id of what is on show.
    std::string selectedInventory;
};

} // namespace Trevalon
