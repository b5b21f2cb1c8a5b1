/*
 * Registers the boost types and the pad's two fields by name, and writes both fields as text.
 */
#include "game/level/triggers/ObstacleEffectorTrigger.h"

#include <fmt/format.h>

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT_ENUM(SpeedBoostType, {"NONE", SpeedBoostType::NONE}, {"SPEEDUP", SpeedBoostType::SPEEDUP},
             {"SPEEDDOWN", SpeedBoostType::SPEEDDOWN});

REFLECT(ObstacleEffectorTrigger, BaseTrigger)
    .Field("m_boostType", &ObstacleEffectorTrigger::m_boostType)
    .Field("m_time", &ObstacleEffectorTrigger::m_time);

std::string ObstacleEffectorTrigger::ToString() const {
    // A SPEEDUP of 2.5 seconds reads "[ObstacleEffectorTrigger] SPEEDUP 2.5".
    return fmt::format("[ObstacleEffectorTrigger] {} {}", EnumName(m_boostType), m_time);
}

} // namespace Trevalon
