#pragma once

#include <string>
#include <vector>

#include "game/shell/ui/ModalView.h"

namespace Trevalon {

/// Where a new player, having chosen a language, picks the first hero.
class HeroSelectView : public ModalView {
public:
    /// The parent of the slots, one for each of `startingCharacters`.
    Ref<SceneObject> grid;
    std::vector<std::string> startingCharacters;
    /// The player gets one of these, by lot.
    std::vector<std::string> startingPets;

    void OnButton_Play();

private:
    void OnViewInit() override;
    void OnHide() override { RecyclePreviews(); }
    void LoadCharacters();
    void DropHero(int idx);
    static void PopulateChracterInfo(const SceneObject& slot, const std::string& inventoryID);
    void UpdateSelection(int idx);
    void RecyclePreviews();

    std::vector<Ref<SceneObject>> heroSlots;
    std::vector<Ref<SceneObject>> characterPreviews;
    int selectedIndex = -1;
};

} // namespace Trevalon
