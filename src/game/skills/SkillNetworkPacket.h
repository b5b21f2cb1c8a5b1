#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Value.h"
#include "game/core/Prelude.h"
#include "game/skills/NetworkParam.h"

namespace Trevalon {

/// The values of a skill's remote call, in the order in which they travel. An end has only the behaviour's id.
struct SkillNetworkPacket {
    /// See `SkillSystem::CastIDToKey`.
    std::int16_t ID = 0;
    std::string NetworkID_Behaviour;
    std::string NetworkID_Caster;
    /// See `SkillBehaviour::TargetsAsRemote`.
    std::string Targets;
    std::map<NetworkParam, Value> Data;

    std::vector<Value> Serialize() const;
    /// None unless there are five values, and they and every parameter are of the right kinds.
    static std::optional<SkillNetworkPacket> Deserialize(std::span<const Value> values);

    /// Bytes of the text as UTF-16.
    static int GetSize(std::string_view text);
    /// A rough size for diagnostics, without the parameters.
    int Size() const;
};

} // namespace Trevalon
