#pragma once

#include "game/level/objects/NetworkTriggeredBehaviour.h"

namespace Trevalon {

enum class MovingPlatformType { VERTICAL, HORIZONTAL, DIAGONAL };
enum class MovingPlatformSpeed { SLOW, FAST, VERYFAST };

/// Goes to and fro, and is in the same place on every client.
class MovingPlatform : public NetworkTriggeredBehaviour {
public:
    MovingPlatformType type = MovingPlatformType::HORIZONTAL;
    MovingPlatformSpeed speed = MovingPlatformSpeed::FAST;
    /// How far it goes; negative for left or down.
    float moveOffset = 0;
    /// Its phase at the start time: 1 is the far end.
    float startOffset = 0;
    bool UseCustomTime = false;
    float CustomTime = 0;

    Vec3 GetEndPosition(Vec3 start, float offset) const;
    /// Seconds for one way at `speed`.
    float GetTime() const;

private:
    void OnAwake() override;
    void OnStart() override;
    void OnRunning() override;

    Vec3 m_startPosition{0};
    Vec3 m_endPosition{0};
    float moveTime = 0;
};

} // namespace Trevalon
