/*
 * Turns gear items into the JSON that requests carry, and reads them from JSON member by member,
 * leaving defaults where a value does not fit.
 */
#include "game/economy/gear/GearItem.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/Reflect.h"

namespace Trevalon {
namespace {

using Json = nlohmann::ordered_json;

template <class T>
void ReadMember(const Json& json, const char* key, T& field) {
    const auto member = json.find(key);
    if (member == json.end()) return;
    // The field's present value shows which kind is expected. Any number fits a number, so a whole
    // 50 is accepted for the float `dropWeight`, but the text "5" for `tier` is passed over.
    const Json fallback = field;
    if (fallback.is_number() ? member->is_number() : member->type() == fallback.type()) member->get_to(field);
}

} // namespace

REFLECT(GearItem).Field("id", &GearItem::id).Field("hash", &GearItem::hash).Field("equiped", &GearItem::equiped);

Json GearItem::AsAPIData(const GearItem& item) {
    // An item without a hash is new. Its hash goes out as null, and so does an empty `equiped`; an
    // owned item that nobody wears sends an empty string instead.
    const bool isNew = item.hash.empty();
    return {
        {"id", item.id},
        {"hash", isNew ? Json() : Json(item.hash)},
        {"bypassTierGate", item.bypassTierGate},
        {"equiped", isNew && item.equiped.empty() ? Json() : Json(item.equiped)},
    };
}

GearItem GearItem::FromJSON(const Json& json) {
    GearItem item;
    ReadMember(json, "id", item.id);
    ReadMember(json, "skill", item.skill);
    ReadMember(json, "tier", item.tier);
    ReadMember(json, "rarety", item.rarety);
    ReadMember(json, "slot", item.slot);
    ReadMember(json, "sellPrice", item.sellPrice);
    ReadMember(json, "bypassTierGate", item.bypassTierGate);
    ReadMember(json, "equiped", item.equiped);
    ReadMember(json, "hash", item.hash);
    ReadMember(json, "dropWeight", item.dropWeight);
    return item;
}

} // namespace Trevalon
