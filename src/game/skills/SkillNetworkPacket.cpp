/*
 * Turns a skill packet into a list of five values and back, and estimates its size. Both
 * directions rely on the same order: key, behaviour id, caster id, targets, parameters. Reading is
 * all or nothing, so one value of the wrong kind rejects the packet.
 */
#include "game/skills/SkillNetworkPacket.h"

#include <algorithm>

namespace Trevalon {
namespace {

constexpr size_t kValueCount = 5;

bool IsFinite(const Value& value) { return value.IsNumber() && std::isfinite(value.As<float>()); }

bool IsPoint(const Value& value) {
    if (value.GetKind() != Value::Kind::Vector) return false;
    const Vec3 point = value.ToVector();
    return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
}

// Decides which kind of value a parameter may hold. A new NetworkParam needs a case here, or
// receivers refuse every packet that carries it; unknown codes end in the default too.
bool Fits(NetworkParam key, const Value& value) {
    using enum NetworkParam;
    switch (key) {
        case EVENT_TYPE:
        case DAMAGE_REASON:
        case BEHAVIOUR_ID:
        case TARGET_TYPE:
        case NETWORK_ID: return value.IsText();
        case POSITION:
        case TELEPORT_POSITION:
        case DAMAGE_RESPAWN_POINT: return IsPoint(value);
        case DAMAGE_RESPAWN_TIME:
        case STEAL_NUM_STARS:
        case STEAL_PERCENT: return IsFinite(value);
        case DAMAGE_IS_INSTANT:
        case STEAL_GIVE_TO_THIEF: return value.IsBool();
        default: return false;
    }
}

} // namespace

std::vector<Value> SkillNetworkPacket::Serialize() const {
    Table parameters;
    for (const auto& [key, value] : Data) parameters.Set(Value::FromShort(static_cast<std::int16_t>(key)), value);
    return {Value::FromShort(ID), NetworkID_Behaviour, NetworkID_Caster, Targets,
            Data.empty() ? Value() : Value(parameters)};
}

std::optional<SkillNetworkPacket> SkillNetworkPacket::Deserialize(std::span<const Value> values) {
    // The count comes first because the indexing below, up to values[4], depends on it.
    if (values.size() != kValueCount || values[0].GetKind() != Value::Kind::Short) return std::nullopt;
    if (!std::ranges::all_of(values.subspan(1, 3), &Value::IsText)) return std::nullopt;
    SkillNetworkPacket packet{values[0].As<std::int16_t>(), values[1].Text(), values[2].Text(), values[3].Text(), {}};

    const Value& parameters = values[4];
    if (parameters.IsNil()) return packet;
    if (!parameters.IsTable()) return std::nullopt;
    for (const auto& [code, value] : parameters.GetTable().Pairs()) {
        if (!code.IsNumber()) return std::nullopt;
        const auto key = static_cast<NetworkParam>(code.As<std::int16_t>());
        if (!Fits(key, value)) return std::nullopt;
        packet.Data[key] = value;
    }
    return packet;
}

int SkillNetworkPacket::GetSize(std::string_view text) {
    int bytes = 0;
    // Counts UTF-8 text as its size in UTF-16: "a" gives 2, a two-byte letter 2 for its lead byte
    // and 0 for the rest, a four-byte character 4.
    for (const unsigned char byte : text) {
        const bool isContinuation = (byte & 0xC0) == 0x80;
        const bool needsSurrogates = byte >= 0xF0;
        if (!isContinuation) bytes += needsSurrogates ? 4 : 2;
    }
    return bytes;
}

int SkillNetworkPacket::Size() const {
    // Leaves out the parameters in Data, so it is a lower figure for packets that have some.
    return GetSize(NetworkID_Behaviour) + GetSize(NetworkID_Caster) + GetSize(Targets) + static_cast<int>(sizeof(ID));
}

} // namespace Trevalon
