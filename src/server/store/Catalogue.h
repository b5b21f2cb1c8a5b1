#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace server {

/// The names of the goods that the game's scripts define: what a change may give, take or choose. It is read from the
/// scripts themselves, run with constructors that only take down the ids, so a new hero needs no list of its own.
/// A kind whose script is missing, or does not run, is not checked: every name of it passes.
struct Catalogue {
    /// From the sources of the served economy and gear scripts, and the game's own card catalogue.
    static Catalogue Read(const std::string& economy, const std::string& gear, const std::filesystem::path& cardsFile);

    /// Ledger items: currencies, heroes ("character_<id>"), pets ("pet_<id>"), card packs and the like.
    std::set<std::string> items;
    std::set<std::string> gear;
    std::set<std::string> cards;
    bool knowsItems = false;
    bool knowsGear = false;
    bool knowsCards = false;

    bool IsItem(const std::string& id) const { return !knowsItems || items.contains(id); }
    bool IsGear(const std::string& id) const { return !knowsGear || gear.contains(id); }
    bool IsCard(const std::string& id) const { return !knowsCards || cards.contains(id); }
};

} // namespace server
