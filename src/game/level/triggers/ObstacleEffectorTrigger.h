#pragma once

#include <string>

#include "game/level/triggers/BaseTrigger.h"

namespace Trevalon {

enum class SpeedBoostType { NONE = 0, SPEEDUP = 4, SPEEDDOWN = 5 };

/// A pad that speeds a racer up or slows it down.
class ObstacleEffectorTrigger : public BaseTrigger {
public:
    SpeedBoostType m_boostType = SpeedBoostType::NONE;
    /// How many seconds the change lasts.
    float m_time = 0;

    void UpdateColliderSize() override { FitBox(); }
    std::string ToString() const;
};

} // namespace Trevalon
