#include <malloc.h>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/app/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Texture.h"
#include "game/backend/HTTP.h"
#include "game/backend/User.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterPet.h"
#include "game/economy/GameAssets.h"
#include "game/economy/GameBalance.h"
#include "game/economy/GoodsChanges.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/cards/SkillCards.h"
#include "game/economy/cards/UserCards.h"
#include "game/economy/gear/Gear.h"
#include "game/economy/ledger/Store.h"
#include "game/economy/promotions/Promotions.h"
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

    static std::string HeapFigures() {
        const struct mallinfo2 heap = mallinfo2();
        return fmt::format("arena {:.1f} in use {:.1f} free {:.1f} mapped {:.1f} top {:.1f}", heap.arena / 1048576.0,
                           heap.uordblks / 1048576.0, heap.fordblks / 1048576.0, heap.hblkhd / 1048576.0,
                           heap.keepcost / 1048576.0);
    }

    /// The bytes of the pages read from files that are on the graphics card now.
    static double PageBytes() { return static_cast<double>(engine::Texture::Resident().bytes); }
    static std::string PageList() {
        std::string list;
        for (const auto& [file, bytes] : engine::Texture::Resident().listed)
            list += fmt::format("{} {:.1f}, ", file, bytes / 1048576.0);
        return list;
    }
    static int Pages() { return static_cast<int>(engine::Texture::Resident().pages); }
    static double CopyBytes() { return static_cast<double>(engine::Texture::Resident().copyBytes); }
    static int Copies() { return static_cast<int>(engine::Texture::Resident().copies); }

    /// Gives the player any hero, pet and gear, and a few more cards.
    static void OutfitAtRandom() {
        User::Current->inventory = Random::Pick(GameAssets::GetCharacterInventories());
        User::Current->pet_id = Random::Pick(GameAssets::GetPetInventories());
        {
            // Worn for this race alone: the backend would not let a hero without slots wear them.
            const GoodsChanges::Quiet forThisRace;
            Gear::inventory = Gear::GetRandomGearAny(Random::Range(0, 5));
            for (const GearItem::Ptr& item : Gear::inventory) item->equiped = User::Current->inventory;
        }
        UserCards::ZeroBalanceAll();
        for (int i = 0; i < 3; ++i) UserCards::Give(Random::Pick(SkillCards::Cards)->CardID, 1);
        UserCards::UpdateAvailableCards();
    }

    /// Experience as races would bring it, with the rewards of the levels that it passes taken already, so that no
    /// popup offers them.
    static void GainExperience(int xp) {
        const GoodsChanges::Together oneChange;
        User::Current->AddXP(xp);
        for (const int level : GoodsChanges::LevelRewards()) GoodsChanges::ClaimLevel(level);
    }

    /// Enough experience to be that much short of the next level.
    static void ComeNearTheNextLevel(int shortBy) {
        GainExperience(GameBalance::GetXPForLevelAdditive(User::Current->level) - User::Current->xp - shortBy);
    }

    /// A purchase through the ledger, as the store's buttons make it, for those that no button of the home screen
    /// reaches.
    static void Buy(const std::string& itemID) { Store::Buy(itemID, 1); }

    /// All that the player holds, as JSON: balances, purchase counts, cards, gear, slots, and each owned hero's price.
    static std::string Holdings() {
        nlohmann::ordered_json held = {{"items", Store::balance.ToJSON()},
                                       {"rewards", Store::claimedRewards.ToJSON()},
                                       {"cards", 0},
                                       {"gear", Gear::inventory.size()},
                                       {"slots", Gear::availableSlots.ToJSON()},
                                       {"heroes", nlohmann::ordered_json::object()},
                                       {"hero", "character_" + User::Current->inventory},
                                       {"offers", 0}};
        for (const auto& [id, count] : UserCards::CardsInventory) held["cards"] = held["cards"].get<int>() + count;
        for (const auto& item : Store::GetItemsByCategory(UserEconomy::CATEGORY_CHARACTERS)) {
            const auto hero = std::dynamic_pointer_cast<LifetimePI>(item);
            if (hero && hero->Owned()) held["heroes"][hero->ItemID] = {{hero->CurrencyID, hero->Price}};
        }
        for (const auto& offer : Promotions::AvailableModels)
            held["offers"] = held["offers"].get<int>() + Store::GetClaimCount(offer->ID);
        return held.dump();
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
    .StaticMethod("PageBytes", &Backstage::PageBytes)
    .StaticMethod("Pages", &Backstage::Pages)
    .StaticMethod("PageList", &Backstage::PageList)
    .StaticMethod("HeapFigures", &Backstage::HeapFigures)
    .StaticMethod("CopyBytes", &Backstage::CopyBytes)
    .StaticMethod("Copies", &Backstage::Copies)
    .StaticMethod("Buy", &Backstage::Buy)
    .StaticMethod("GainExperience", &Backstage::GainExperience)
    .StaticMethod("ComeNearTheNextLevel", &Backstage::ComeNearTheNextLevel)
    .StaticMethod("Holdings", &Backstage::Holdings)
    .StaticMethod("IsBackendIdle", &HTTP::IsIdle)
    .StaticMethod("AreChangesWaiting", &GoodsChanges::IsWaiting)
    .StaticMethod("OutfitAtRandom", &Backstage::OutfitAtRandom)
    .StaticMethod("Finishers", &Backstage::Finishers);

} // namespace play
