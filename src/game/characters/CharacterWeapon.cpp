/*
 * Turns the cards and orb pickups of a racer into skill casts. Cards are slotted before the race,
 * PrepareSkills arms them on the client that owns the racer, and from then on weapons queue in
 * WeaponList, which orbs extend and UseWeapon shortens. NextWeapon keeps CurrentWeapon equal to
 * the front of that queue, so code that changes the list calls it afterwards to refresh the choice
 * and announce it. Changes to the slots reach the room only through UpdateRoomProperties.
 */
#include "game/characters/CharacterWeapon.h"
#include "game/core/localization/L.h"
#include "game/race/hud/GameNotification.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/app/Time.h"
#include "engine/reflect/Reflect.h"
#include "game/ads_analytics/Analytics.h"
#include "game/backend/User.h"
#include "game/characters/Character.h"
#include "game/core/events/PlayerEvent.h"
#include "game/devtools/Developer.h"
#include "game/economy/GameBalance.h"
#include "game/economy/GoodsChanges.h"
#include "game/economy/cards/SkillCard.h"
#include "game/economy/cards/SkillCards.h"
#include "game/economy/cards/UserCards.h"
#include "game/level/RaceWorld.h"
#include "game/shell/Globals.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillSystem.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomService.h"

namespace Trevalon {

using platform::RoomService;

namespace {

constexpr double kPickUpCooldownSeconds = 1;
constexpr int kBotWeaponSlots = 3;

} // namespace

REFLECT(CharacterWeapon, CharacterBehaviour);

void CharacterWeapon::OnAwake() {
    CardsInRace.clear();
    WeaponList.clear();
    CurrentWeapon.clear();
}

void CharacterWeapon::OnEnable() {
    // IsPlayer is tested when the event arrives, not when subscribing, so racers other than the
    // local player's ignore it.
    On<PlayerEvent>(PlayerEvent::USE_WEAPON, [this] {
        if (m_character->IsPlayer) UseWeapon();
    });
}

void CharacterWeapon::PrepareSkills() {
    if (!m_character->IsMine()) return;
    // Test cards go in before the loop below, so they are armed and counted like the others.
    if (Globals::ISDEVELOPER && (m_character->IsPlayer || Developer::equipSkillsToBots)) SlotTestCards();
    SkillSystem::Cast("skill_" + m_character->InventoryID(), GetObject());

    int cardCount = 0;
    // ArmCard casts skills while this loop holds a reference into CardsInRace, so nothing that it
    // sets off may add or remove slots. Empty slots are skipped: with {A, null, B} the count is 2.
    for (const auto& card : CardsInRace) {
        if (!card) continue;
        ArmCard(card);
        ++cardCount;
    }
    if (m_character->IsPlayer) Analytics::SendStats("CardsInRace", cardCount);
}

void CharacterWeapon::SlotTestCards() {
    for (size_t slot = 0; slot < Developer::testSkillsList.size(); ++slot) {
        if (Developer::testSkillsList[slot]) SetSlot(slot, Developer::testSkillsList[slot]);
    }
}

// An active card becomes a weapon that waits in the queue for its use. A card of another type is
// cast on the racer at once and never enters WeaponList.
void CharacterWeapon::ArmCard(const std::shared_ptr<SkillCard>& card) {
    if (m_character == RaceWorld::LocalCharacter()) {
        SkillEvent::Emit(SkillEvent::ON_LOCAL_PLAYER_EQUIP_CARD, {}, {.skillCard = card});
        Analytics::SendActionEvent("Scrolls Usage", card->SkillID);
    }
    if (card->CardType == SkillCardType::ACTIVE) {
        WeaponList.push_back(card->SkillID);
    } else {
        SkillSystem::Cast(card->SkillID, GetObject());
    }
}

void CharacterWeapon::NextWeapon() {
    CurrentWeapon = WeaponList.empty() ? "" : WeaponList.front();
    PlayerEvent::Emit(PlayerEvent::WEAPON_CHANGED, GetObject(),
                      {.character = m_character, .CurrentWeapon = CurrentWeapon});
}

void CharacterWeapon::UseWeapon() {
    if (m_character->IsDisarmed() || m_character->IsLocked() || CurrentWeapon.empty()) return;
    // The copy keeps the fired id stable, whatever the cast does to CurrentWeapon, for the event
    // and the search below.
    const std::string weapon = CurrentWeapon;
    SkillSystem::Cast(weapon, GetObject());
    if (m_character->IsPlayer) SkillEvent::Emit(SkillEvent::ON_LOCAL_PLAYER_USE_SKILL, {}, {.skill = weapon});
    // Only the first match goes, so duplicates are used up one at a time: {a, b, a} becomes {b, a}
    // after firing a, and b is next.
    if (const auto used = std::ranges::find(WeaponList, weapon); used != WeaponList.end()) WeaponList.erase(used);
    NextWeapon();
}

void CharacterWeapon::EquipWeapon(std::string weapon) {
    if (Time::Now() - PickUpCooldownTime < kPickUpCooldownSeconds) return;
    // The cooldown restarts before the checks for free slots, so a pickup refused for a full list
    // also blocks those of the next second.
    PickUpCooldownTime = Time::Now();
    // A bot that holds 2 weapons can take a third and is then refused without a message; the local
    // player gets a warning instead.
    if (m_character->IsBot && std::ssize(WeaponList) >= kBotWeaponSlots) return;
    if (m_character->IsPlayer && std::ssize(WeaponList) >= Globals::MAX_WEAPON_SLOTS) {
        return GameNotification::WarningMessage(L::T("weapons_full_message"));
    }
    WeaponList.push_back(weapon.empty() ? GameBalance::GetWeightedRandomWeapon() : std::move(weapon));
    NextWeapon();
}

void CharacterWeapon::EquipSkillCard(std::shared_ptr<SkillCard> card) {
    // A card can sit in one slot only. A new one goes to the end and does not fill a gap: {A,
    // null} plus B gives {A, null, B}.
    if (std::ranges::count(CardsInRace, card) > 0) return;
    CardsInRace.push_back(std::move(card));
    UpdateRoomProperties();
}

void CharacterWeapon::UnequipSkillCard(std::shared_ptr<SkillCard> card) {
    const auto slot = std::ranges::find(CardsInRace, card);
    if (slot == CardsInRace.end()) return;
    // Later cards move down a slot: {A, B, C} without B is {A, C}, with C now in slot 1.
    CardsInRace.erase(slot);
    UpdateRoomProperties();
}

std::shared_ptr<SkillCard> CharacterWeapon::RollSkill(int idx) {
    // SetSlot takes an unsigned index, so a negative one has to stop here before it turns into a
    // huge size.
    if (idx < 0) return nullptr;
    std::shared_ptr<SkillCard> card;
    if (m_character->IsPlayer) {
        card = UserCards::RollAny(CardsInRace);
    } else if (m_character->IsBot) {
        // A bot without slots first gets its full number of empty ones.
        if (CardsInRace.empty()) CardsInRace.resize(Globals::MAX_RACE_CARDS);
        card = SkillCards::GetUniqueRandomCardOfType(CardsInRace, SkillCardType::ANY);
    }
    if (!card) return nullptr;
    SetSlot(idx, card);
    UpdateRoomProperties();
    return card;
}

// Grows the list when needed, with null in the gap: index 3 on a list of one card makes four
// slots, two of them empty between the cards. It does not update the room; that is left to the
// caller.
void CharacterWeapon::SetSlot(size_t index, std::shared_ptr<SkillCard> card) {
    if (index >= CardsInRace.size()) CardsInRace.resize(index + 1);
    CardsInRace[index] = std::move(card);
}

void CharacterWeapon::UpdateRoomProperties() {
    std::vector<std::string> ids;
    // An empty slot still adds an entry, so the position in the joined text remains the slot's
    // index.
    for (const auto& card : CardsInRace) ids.push_back(card ? card->CardID : "");
    const std::string text = fmt::format("{}", fmt::join(ids, ","));

    RoomService::SetRoomProperties(Table{{fmt::format("{}_cards", View()->ViewId()), text.empty() ? "_0" : text}});
}

void CharacterWeapon::BurnSkillCards() {
    // The flag is set only for the local player, and even when there turns out to be no card to
    // take.
    if (!m_character->IsPlayer || std::exchange(m_areCardsBurnt, true)) return;
    bool tookAny = false;
    for (const auto& card : CardsInRace) {
        if (!card) continue;
        UserCards::Take(card->CardID);
        tookAny = true;
    }
    // The update and the send run once after the whole loop, and not at all when every slot was
    // empty.
    if (!tookAny) return;
    UserCards::UpdateAvailableCards();
    GoodsChanges::Send();
}

} // namespace Trevalon
