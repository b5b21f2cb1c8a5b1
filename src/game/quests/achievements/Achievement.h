#pragma once

#include <nlohmann/json_fwd.hpp>

#include "game/core/Prelude.h"
#include "game/quests/achievements/AchievementLevel.h"

namespace engine {
class Sprite;
}

namespace Trevalon {

/// What an achievement counts. Nothing in the game feeds STUN_MASTER.
enum class AchievementEvent {
    PERFORM_KILL,
    GET_STARS,
    GET_FIRST_PLACE,
    ENTER_NEW_LEAGUE,
    RIDE_PET,
    PLAY_RACE,
    DIE,
    JUMP,
    USE_WEAPON_ULTIMATE,
    STUN_MASTER
};

/// A long-running goal: one count, and levels that complete as it grows.
class Achievement {
public:
    using Ptr = std::shared_ptr<Achievement>;

    /// Their ids run from 1.
    std::vector<AchievementLevel::Ptr> levels;
    /// Its key in the player's account.
    std::string id;
    /// A term.
    std::string title = "New Achievement";
    int progress = 0;
    int last_claimed_level = 0;
    AchievementEvent eventTrigger = AchievementEvent::PERFORM_KILL;
    /// Turns true one `ResolveLevels` after the one that completed the last level.
    bool completed = false;
    std::string lastLevelInfoTemplate;
    /// For editors of the definitions.
    bool collapse = false;

    /// Also makes this the parent of its levels.
    void Reset();
    void SetProgress(int value);
    void ResolveLevels();
    /// Marks the first levels as completed and claimed, without any event.
    void ClaimLevels(int threshold, bool applyRewards);

    /// The first that is not completed.
    AchievementLevel::Ptr GetActiveLevel() const;
    /// The first that is completed and not claimed.
    AchievementLevel::Ptr GetClaimLevel() const;
    /// Those that are claimed too.
    int CompletedLevelsCount() const;

    std::string GetTitle() const;
    const Sprite* GetIcon() const;
    /// These three describe the first level that is not claimed.
    std::string GetInfo();
    std::string GetRewardInfo() const;
    std::string GetRewardType() const;

    nlohmann::ordered_json AsRemoteData() const;
    /// Announces the levels that the record's progress reaches and that were never claimed.
    void FromRemoteData(const Achievement& item);

private:
    AchievementLevel::Ptr GetRewardLevel() const;
};

} // namespace Trevalon
