#pragma once

#include <functional>

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

struct PlayerEvent;
struct SkillNetworkEvent;

/// The timer of skills, and the one way in which an end reaches other clients: whichever client's expiry runs out
/// first ends it everywhere.
class BEHAVIOUR_EXPIRE : public SkillBehaviour {
public:
    float Duration = 0;
    /// The seconds that each tap takes off, when the caster is the local player.
    float TapToExpire = 0;
    /// Only when it runs out, not when it ends with its parent.
    std::function<void()> OnExpire;

    void RunExpire();
    void AddTime(float seconds);

private:
    void OnInit(const Value& data) override;
    void OnCast() override;

    void SetupTimer();
    void OnTap(const PlayerEvent& e);
    void OnEndedElsewhere(const SkillNetworkEvent& e);

    std::shared_ptr<TimerTask> waitTimer;
};

} // namespace Trevalon
