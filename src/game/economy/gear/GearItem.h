#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Trevalon {

/// Something that a hero wears for its skill: an entry of the catalogue, or one owned copy of it.
struct GearItem {
    using Ptr = std::shared_ptr<GearItem>;
    using List = std::vector<Ptr>;

    /// Also names the icon in "Gear" and, with "_title" and "_info", the terms.
    std::string id;
    std::string skill;
    /// The player level from which it can be worn.
    int tier = 0;
    /// "COMMON", "RARE" or "LEGENDARY".
    std::string rarety;
    /// "Head", "Body", "Feet" or "Trinket".
    std::string slot;
    /// Coins.
    int sellPrice = 0;
    /// Lets it be worn below its tier.
    bool bypassTierGate = false;
    /// The id of the hero who wears it.
    std::string equiped;
    /// The backend's name for an owned copy.
    std::string hash;
    float dropWeight = 100;

    /// The item as requests carry it.
    static nlohmann::ordered_json AsAPIData(const GearItem& item);
    /// A member that is missing, or of another kind, keeps its default.
    static GearItem FromJSON(const nlohmann::ordered_json& json);
};

} // namespace Trevalon
