#pragma once

#include <string>

#include "game/skills/SkillBehaviour.h"

namespace Trevalon {

/// What SHIELD and DODGE share: the weapons that they stop, how often, and for how many hits.
class Protection : public SkillBehaviour {
public:
    /// Weapon names; "ALL" stands for every one.
    Tags ProtectAgainst;
    int ProtectChance = 100;
    int Durability = 1;
    int Hits = 0;
    bool Breakable = true;
    Definitions OnProtect;

    bool IsBroken() const { return Breakable && (Durability == 0 || Hits >= Durability); }

protected:
    void OnInit(const Value& data) override;
    void OnCast() override;
    void OnDeactivate() override;

    bool Covers(std::string_view weapon) const;
    /// Rolls the chance, if it comes to that.
    bool Stops(std::string_view weapon) const;
    void CountHit(const std::string& weapon);

private:
    bool m_hasTagged = false;
};

} // namespace Trevalon
