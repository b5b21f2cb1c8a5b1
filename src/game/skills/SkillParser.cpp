/*
 * Turns the Lua tables of the skills script into skill prototypes. `FromLua` reads the keys of a
 * whole skill and hands the shared ones to `ReadCommonKeys`, which fills the behaviour in place.
 * Nested behaviours are not built here: `ReadBehaviours` pairs a kind with its raw Lua data. The
 * scalar readers share `IsAbsent`, so nil and NaN both give the caller's default.
 */
#include "game/skills/SkillParser.h"

#include <cmath>

#include "engine/app/Log.h"

namespace Trevalon {
namespace {

double ToNumber(const Value& luaValue) {
    if (!luaValue.IsText()) return luaValue.Number();
    const char* text = luaValue.Text().c_str();
    char* end = nullptr;
    const double number = std::strtod(text, &end);
    // The text must be a number to its very end: "1.5" gives 1.5, while "1.5s" and text without
    // any digits throw.
    if (end == text || *end != 0) luaValue.ThrowExpected("a number");
    return number;
}

} // namespace

SkillBehaviour::Ptr SkillParser::FromLua(const Value& table) {
    if (!table.IsTable()) {
        Log::Warning("A null table was passed to Skill Parser");
        return nullptr;
    }
    const auto skill = SkillBehaviour::Create();
    skill->ID = ReadText(table["ID"]);
    // A missing ID ends here as well, since `ReadText` turns nil into empty text.
    if (skill->ID.empty()) throw ValueError("A skill needs an ID");
    skill->DoesReset = ReadFlag(table["Reset"]);
    skill->StackOnLimit = ReadFlag(table["StackOnLimit"]);
    // Without a limit this is -1, which `SkillSystem::Create` takes as unlimited. A written 0
    // would let no cast through.
    skill->CastLimit = ReadInt(table["CastLimit"], -1);
    skill->Expire = ReadFloat(table["Expire"], -1);
    skill->TargetTags = ReadTags(table["Target"]);
    skill->ExcludeTargetTags = ReadTags(table["ExcludeTarget"]);
    skill->SkipTarget = ReadTags(table["SkipTarget"]);
    ReadCommonKeys(*skill, table);
    return skill;
}

void SkillParser::ReadCommonKeys(SkillBehaviour& behaviour, const Value& table) {
    behaviour.Cooldown = ReadFloat(table["Cooldown"]);
    behaviour.LocalOnly = ReadFlag(table["LocalOnly"]);
    behaviour.DeactivateOnEmpty = ReadFlag(table["DeactivateOnEmpty"]);
    behaviour.SetChance(table["Chance"]);
    behaviour.OnCancelCondition = ReadTags(table["CancelCondition"]);
    behaviour.OnCreateDefinitions = ReadBehaviours(table["OnCreate"]);
    behaviour.OnCastDefinitions = ReadBehaviours(table["OnCast"]);
    behaviour.OnTargetDefinitions = ReadBehaviours(table["OnTarget"]);
    behaviour.OnTargeExcludedtDefinitions = ReadBehaviours(table["OnTargetExcluded"]);
    behaviour.OnDeactivateDefinitions = ReadBehaviours(table["OnDeactivate"]);
    behaviour.OnChanceFail = ReadBehaviours(table["OnChanceFail"]);
}

SkillBehaviour::Definitions SkillParser::ReadBehaviours(const Value& luaValue) {
    // Null means that no table was given; a table without any known kind gives an empty list
    // instead.
    if (!luaValue.IsTable()) return nullptr;
    auto definitions = std::make_shared<std::vector<SkillBehaviourDefinition>>();
    for (const auto& [key, data] : luaValue.GetTable().Pairs()) {
        // A text key is the kind itself, even if the data has a `Behaviour` field. List entries
        // have number keys, so they must name their kind in that field.
        const Type* kind = SkillBehaviour::FindKind(ReadText(key.IsText() ? key : data["Behaviour"]));
        if (kind) definitions->push_back({kind, data});
    }
    return definitions;
}

SkillBehaviour::Tags SkillParser::ReadTags(const Value& luaValue) {
    if (luaValue.IsNil()) return {};
    if (!luaValue.IsTable()) return {luaValue.ToText()};
    SkillBehaviour::Tags tags;
    for (const Value& item : luaValue.GetTable().items) tags.push_back(item.ToText());
    return tags;
}

bool SkillParser::IsAbsent(const Value& luaValue) {
    return luaValue.IsNil() || (luaValue.IsNumber() && std::isnan(luaValue.Number()));
}

std::string SkillParser::ReadText(const Value& luaValue, std::string_view absent) {
    return IsAbsent(luaValue) ? std::string(absent) : luaValue.ToText();
}

bool SkillParser::ReadFlag(const Value& luaValue, bool absent) {
    return IsAbsent(luaValue) ? absent : luaValue.IsTruthy();
}

float SkillParser::ReadFloat(const Value& luaValue, float absent) {
    return IsAbsent(luaValue) ? absent : static_cast<float>(ToNumber(luaValue));
}

int SkillParser::ReadInt(const Value& luaValue, int absent) {
    // Text becomes a number first, so "3" and 3 take the same path to an int.
    return IsAbsent(luaValue) ? absent : Value(ToNumber(luaValue)).As<int>();
}

} // namespace Trevalon
