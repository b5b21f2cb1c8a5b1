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

    /// Whether the player has yet to pick the first hero: a record not through hero select, or an account that holds
    /// no hero, as when the game stopped before the backend had the gift. Asked once the account has been read.
    static bool IsDue();
    /// Makes the hero and the pet the player's, saves the player's file and sends the gift and the choice as one
    /// request, so that the backend holds the chosen hero together with the hero itself, or neither.
    static void GiveFirstHero(const std::string& hero, const std::string& pet);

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
