/*
 * Moves a platform to and fro on a straight line by working out its place from the shared race
 * clock. Nothing is added up from frame to frame, so a late start or a slow frame causes no drift.
 * The two ends and the time for one way are fixed in OnAwake, so later changes to type, speed or
 * moveOffset have no effect.
 */
#include "game/level/objects/MovingPlatform.h"

#include <cmath>
#include <numbers>

#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/core/events/LevelDesignEvent.h"

namespace Trevalon {

REFLECT_ENUM(MovingPlatformType, {"VERTICAL", MovingPlatformType::VERTICAL},
             {"HORIZONTAL", MovingPlatformType::HORIZONTAL}, {"DIAGONAL", MovingPlatformType::DIAGONAL});
REFLECT_ENUM(MovingPlatformSpeed, {"SLOW", MovingPlatformSpeed::SLOW}, {"FAST", MovingPlatformSpeed::FAST},
             {"VERYFAST", MovingPlatformSpeed::VERYFAST});

REFLECT(MovingPlatform, NetworkTriggeredBehaviour)
    .Field("type", &MovingPlatform::type)
    .Field("speed", &MovingPlatform::speed)
    .Field("moveOffset", &MovingPlatform::moveOffset)
    .Field("startOffset", &MovingPlatform::startOffset)
    .Field("UseCustomTime", &MovingPlatform::UseCustomTime)
    .Field("CustomTime", &MovingPlatform::CustomTime);

void MovingPlatform::OnAwake() {
    moveTime = UseCustomTime ? CustomTime : GetTime();
    m_startPosition = GetTransform()->LocalPosition();
    m_endPosition = GetEndPosition(m_startPosition, moveOffset);
}

void MovingPlatform::OnStart() {
    const auto picture = GetComponent<SpriteRenderer>();
    if (!picture || !picture->sprite) return;
    const bool isSpiked = picture->sprite->Name().find("Column_Spikes_Egypt") != std::string::npos;
    LevelDesignEvent::Emit(LevelDesignEvent::MOVING_PLATFORM_CREATED, GetTransform(),
                           {.platformType = isSpiked ? "EgyptSpikes" : "ANY"});
}

void MovingPlatform::OnRunning() {
    // Guards the division: a custom time of zero or less leaves the platform where it stands.
    if (moveTime <= 0) return;
    const float ways = SecondsSinceStartTime() / moveTime + startOffset;
    // A triangle wave that repeats every two ways: 0.5 gives 0.5, 1 gives 1, and 1.5 gives 0.5 on
    // the way back. glm::mod takes the sign of the divisor, so times before the start work too:
    // -0.5 becomes 1.5 and gives 0.5.
    const float lerp = 1 - std::abs(glm::mod(ways, 2.f) - 1);
    GetTransform()->SetLocalPosition(Lerp(m_startPosition, m_endPosition, lerp));
}

Vec3 MovingPlatform::GetEndPosition(Vec3 start, float offset) const {
    switch (type) {
        case MovingPlatformType::VERTICAL: return start + Vec3(0, offset, 0);
        case MovingPlatformType::HORIZONTAL: return start + Vec3(offset, 0, 0);
        // The division keeps the distance travelled equal to the offset: 10 becomes about 7.07 on
        // each axis.
        case MovingPlatformType::DIAGONAL: return start + Vec3(offset, offset, 0) / std::numbers::sqrt2_v<float>;
    }
    return Vec3(0);
}

float MovingPlatform::GetTime() const {
    switch (speed) {
        case MovingPlatformSpeed::SLOW: return 3;
        case MovingPlatformSpeed::FAST: return 2;
        case MovingPlatformSpeed::VERYFAST: return 1.5f;
    }
    return 0;
}

} // namespace Trevalon
