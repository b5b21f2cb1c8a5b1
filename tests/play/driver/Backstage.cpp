#include <malloc.h>

#include "engine/app/Random.h"
#include "engine/reflect/Reflect.h"
#include "game/backend/HTTP.h"
#include "game/backend/User.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterPet.h"
#include "game/economy/GameAssets.h"
#include "game/economy/cards/SkillCards.h"
#include "game/economy/cards/UserCards.h"
#include "game/economy/gear/Gear.h"
#include "game/level/RaceWorld.h"
#include "platform/room/NetworkView.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace Trevalon;

namespace play {

/// What the soak runs need to see and do, and no player can. Scripts reach it as `class("Backstage")`.
struct Backstage {
    /// Bytes allocated and not freed. Unlike the resident size, this shows a leak before it has filled the gaps.
    static double HeapInUse() {
#ifdef __SANITIZE_ADDRESS__
        return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
        const struct mallinfo2 heap = mallinfo2();
        return static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
    }

    /// Gives the player any hero, pet and gear, and a few more cards.
    static void OutfitAtRandom() {
        User::Current->inventory = Random::Pick(GameAssets::GetCharacterInventories());
        User::Current->pet_id = Random::Pick(GameAssets::GetPetInventories());
        Gear::inventory = Gear::GetRandomGearAny(Random::Range(0, 5));
        for (const GearItem::Ptr& item : Gear::inventory) item->equiped = User::Current->inventory;
        UserCards::ZeroBalanceAll();
        for (int i = 0; i < 3; ++i) UserCards::Give(Random::Pick(SkillCards::Cards)->CardID, 1);
        UserCards::UpdateAvailableCards();
    }

    /// Those who have crossed the line, the winner first.
    static std::vector<Value> Finishers() {
        std::vector<Value> finishers;
        for (const auto& view : RaceWorld::FinishedPlayers) {
            const Ref<Character> racer = view->GetComponent<Character>();
            Table entry;
            entry.Set("hero", racer->InventoryID());
            entry.Set("pet", racer->Pet->petID);
            entry.Set("is_bot", racer->IsBot);
            finishers.emplace_back(std::move(entry));
        }
        return finishers;
    }
};

REFLECT(Backstage)
    .StaticMethod("HeapInUse", &Backstage::HeapInUse)
    .StaticMethod("IsBackendIdle", &HTTP::IsIdle)
    .StaticMethod("OutfitAtRandom", &Backstage::OutfitAtRandom)
    .StaticMethod("Finishers", &Backstage::Finishers);

} // namespace play
