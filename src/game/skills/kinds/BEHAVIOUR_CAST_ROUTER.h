#pragma once

#include <string>

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

struct SkillEvent;

/// Swaps one skill for another whenever any racer on this client is about to cast it.
class BEHAVIOUR_CAST_ROUTER : public SkillBehaviour {
public:
    std::string SourceID;
    std::string DestinationID;
    /// Only for this hero, unless empty.
    std::string Character;

private:
    void OnInit(const Value& data) override;
    void OnCast() override;

    void OnSkillCreated(const SkillEvent& e);
};

} // namespace Trevalon
