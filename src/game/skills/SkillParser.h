#pragma once

#include <string>

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// Reads the tables of the skills script. Unlike LuaReader it goes by Lua's truth, and takes numbers written as text.
class SkillParser {
public:
    /// A skill's prototype; null for anything but a table. Throws `ValueError` for a skill that cannot be read.
    static SkillBehaviour::Ptr FromLua(const Value& table);
    /// In the order written: `KIND = data` or `{ Behaviour = KIND, ... }`. Unknown kinds are left out.
    static SkillBehaviour::Definitions ReadBehaviours(const Value& luaValue);
    /// One tag, or the list part of a table.
    static SkillBehaviour::Tags ReadTags(const Value& luaValue);
    /// The keys that skills and their children have in common.
    static void ReadCommonKeys(SkillBehaviour& behaviour, const Value& table);

    /// Nil and NaN.
    static bool IsAbsent(const Value& luaValue);
    static std::string ReadText(const Value& luaValue, std::string_view absent = {});
    static bool ReadFlag(const Value& luaValue, bool absent = false);
    /// These two throw `ValueError` for what is neither absent nor a number.
    static float ReadFloat(const Value& luaValue, float absent = 0);
    static int ReadInt(const Value& luaValue, int absent = 0);
};

} // namespace Trevalon
