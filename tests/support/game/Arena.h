#pragma once

#include <string>
#include <string_view>

#include "support/game/TestRace.h"

namespace support {

/// A duel on the flat track: the player at x = 0 and a rival `gap` units ahead, both running, neither with a hero's
/// skill or a mind of its own.
class Arena : public TestRace {
public:
    explicit Arena(float gap = 10, Trevalon::LevelTheme theme = Trevalon::LevelTheme::JUNGLE);

    Racer me;
    Racer rival;

    static void Cast(std::string_view skill, Racer caster);
    static bool Has(Racer racer, std::string_view tag);
    static float X(Racer racer);
    static void Place(Racer racer, float x);
    /// Ends the skill that the racer's hero brings.
    static void MakePlain(Racer racer);
    /// Damage from nobody.
    static void Hurt(Racer racer, const std::string& weapon = "WEAPON_GLAIVE");
    /// A deadly box on the ground that sends its victims to 5 units before it.
    void AddObstacle(float x, const std::string& fields = "");

    ~Arena();

private:
    std::vector<engine::Ref<engine::SceneObject>> m_obstacles;
};

} // namespace support
