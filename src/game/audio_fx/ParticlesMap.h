#pragma once

#include <memory>

#include "game/core/events/IGameEvent.h"

namespace Trevalon {

/// The table that turns events into particle effects, so that those who emit them name no effect.
class ParticlesMap : public Object, public IGameEvent {
public:
    /// Later calls do nothing.
    static void Init();

private:
    static std::unique_ptr<ParticlesMap> map;

    void SubscribeStopRequests();
    void SubscribeRacerEffects();
    void SubscribeSkillEffects();
    void SubscribeLevelEffects();
    void SubscribeScreenEffects();
};

} // namespace Trevalon
