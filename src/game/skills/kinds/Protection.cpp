/*
 * Tags its caster with one modifier for each listed weapon, judges whether a weapon is stopped,
 * and ends itself once its hits are used up. Stops only gives the answer; the hit is counted by a
 * separate call to CountHit.
 */
#include "game/skills/kinds/Protection.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "game/skills/SkillEvent.h"
#include "game/skills/SkillParser.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {
namespace {

constexpr auto kTagPrefix = "MODIFIER_SHIELD_";

} // namespace

REFLECT(Protection, SkillBehaviour)
    .Field("ProtectAgainst", &Protection::ProtectAgainst)
    .Field("ProtectChance", &Protection::ProtectChance)
    .Field("Durability", &Protection::Durability)
    .Field("Hits", &Protection::Hits)
    .Field("Breakable", &Protection::Breakable)
    .Field("OnProtect", &Protection::OnProtect);

void Protection::OnInit(const Value& data) {
    ProtectAgainst = SkillParser::ReadTags(data["ProtectAgainst"]);
    ProtectChance = SkillParser::ReadInt(data["ProtectChance"], ProtectChance);
    Durability = SkillParser::ReadInt(data["Durability"], Durability);
    Breakable = SkillParser::ReadFlag(data["Breakable"], Breakable);
    OnProtect = SkillParser::ReadBehaviours(data["OnProtect"]);
}

void Protection::OnCast() {
    m_hasTagged = true;
    for (const std::string& weapon : ProtectAgainst) SkillSystem::AddModifier(caster, kTagPrefix + weapon);
    if (!CasterRacer()) LateDeactivate();
}

void Protection::OnDeactivate() {
    // One that was never cast has added no modifiers, so it must take none off.
    if (!m_hasTagged) return;
    for (const std::string& weapon : ProtectAgainst) SkillSystem::RemoveModifier(caster, kTagPrefix + weapon);
}

bool Protection::Covers(std::string_view weapon) const {
    return std::ranges::any_of(ProtectAgainst, [&](const std::string& listed) {
        return listed == weapon || listed == SkillConstants::WEAPON_ALL;
    });
}

bool Protection::Stops(std::string_view weapon) const {
    // The chance is rolled last, for a listed weapon and an unbroken protection, and 100 needs no
    // roll.
    return Covers(weapon) && !IsBroken() && (ProtectChance == 100 || SkillSystem::Chance(ProtectChance));
}

void Protection::CountHit(const std::string& weapon) {
    ++Hits;
    // Covers is true for "ALL" only when that name itself is listed, so a protection against
    // everything sends no event.
    if (!Covers(SkillConstants::WEAPON_ALL)) SkillEvent::Emit(weapon + "_WARDED", {}, {.caster = caster});
    // With a durability of 2 the first hit leaves it whole and the second ends it; an unbreakable
    // one just goes on counting.
    if (IsBroken()) LateDeactivate();
}

} // namespace Trevalon
