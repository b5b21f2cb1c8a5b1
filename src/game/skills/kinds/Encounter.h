#pragma once

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

struct PlayerEvent;

/// What the three PVP kinds share: each rival that the caster meets is offered to the parent, and withdrawn at once so
/// that the next meeting counts too.
class Encounter : public SkillBehaviour {
public:
    bool CanStandAlone() const override { return false; }

protected:
    /// The PlayerEvent that tells of a meeting.
    virtual const char* EventName() const = 0;

private:
    void OnCast() override;

    void OnMet(const PlayerEvent& e);
};

} // namespace Trevalon
