#pragma once

#include <optional>
#include <string>

#include "game/core/events/GameEvent.h"
#include "game/skills/SkillNetworkPacket.h"

namespace Trevalon {

/// The traffic of the skill relay. Some names are also a SkillEvent's; the bus keeps the two apart.
struct SkillNetworkEvent : Payload<SkillNetworkEvent> {
    static constexpr auto SKILL_CAST = "SKILL_CAST";
    static constexpr auto SKILL_DEACTIVATE = "SKILL_DEACTIVATE";
    static constexpr auto BEHAVIOUR_CAST = "BEHAVIOUR_CAST";
    static constexpr auto BEHAVIOUR_DEACTIVATE = "BEHAVIOUR_DEACTIVATE"; ///< networkID: it has ended on another client
    static constexpr auto PACKET_SENT = "PACKET_SENT";                   ///< packet; only with developer settings

    std::string weapon;
    Ref<SceneObject> projectile;
    Ref<SceneObject> target;
    std::string networkID;
    std::optional<SkillNetworkPacket> packet;
};

} // namespace Trevalon
