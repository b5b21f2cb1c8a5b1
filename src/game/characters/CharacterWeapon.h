#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/characters/CharacterBehaviour.h"
#include "game/core/events/IGameEvent.h"

namespace Trevalon {

class SkillCard;

/// The weapons that a racer holds and the cards that it brings into the race. A weapon is a skill's id.
class CharacterWeapon : public CharacterBehaviour, public IGameEvent {
public:
    /// By slot; an empty slot is null.
    std::vector<std::shared_ptr<SkillCard>> CardsInRace;
    /// Oldest first.
    std::vector<std::string> WeaponList;
    /// What the next use fires; "" for nothing.
    std::string CurrentWeapon;
    /// The game time of the last orb that counted.
    double PickUpCooldownTime = 0;

    void OnAwake() override;

    /// At the start, on the controlling client: casts the hero's skill and arms the cards.
    void PrepareSkills();
    void NextWeapon();
    void UseWeapon();
    /// From an orb. "" draws a random weapon.
    void EquipWeapon(std::string weapon);

    void EquipSkillCard(std::shared_ptr<SkillCard> card);
    void UnequipSkillCard(std::shared_ptr<SkillCard> card);
    /// Draws a card into that slot, for the local player or a bot. Null when there is none to draw.
    std::shared_ptr<SkillCard> RollSkill(int idx);
    /// Shows the slots to the room, as its property "<view id>_cards".
    void UpdateRoomProperties();
    /// Takes the slotted cards from the local player's collection. Only the first call counts.
    void BurnSkillCards();

private:
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }

    void SlotTestCards();
    void ArmCard(const std::shared_ptr<SkillCard>& card);
    void SetSlot(size_t index, std::shared_ptr<SkillCard> card);

    bool m_areCardsBurnt = false;
};

} // namespace Trevalon
