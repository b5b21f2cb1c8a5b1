#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/quests/achievements/AchievementReward.h"

namespace Trevalon {

class Achievement;

/// A target to reach, and what reaching it pays. Make one with `make_shared`: it is the sender of its events.
class AchievementLevel : public std::enable_shared_from_this<AchievementLevel> {
public:
    using Ptr = std::shared_ptr<AchievementLevel>;

    /// As `info`: go on with the description of the level before.
    static constexpr auto DEFAULT_INFO = "override";

    /// Its number within the achievement, from 1.
    int id = 0;
    /// The term of the description, in which "{target}" and "{leaguetarget}" are filled in.
    std::string info = DEFAULT_INFO;
    std::string gameCenterId;
    std::string googlePlayId;
    /// Set by `Achievement::Reset`. A daily quest has none.
    Achievement* parent = nullptr;
    int target = 0;
    std::vector<AchievementReward> rewards;
    /// For editors of the definitions.
    bool collapse = true;
    bool completed = false;
    bool claimed = false;

    virtual ~AchievementLevel() = default;

    virtual void Reset();
    /// Completes the level, once, when the progress has reached its target, and announces that.
    virtual void Resolve(int progress);
    virtual std::string GetTitle() const;

    /// Pays a completed level, once. The account remembers only the last claimed level, so the completed levels below
    /// this one are claimed first.
    void Claim();
    void ApplyReward() const;
    AchievementLevel& AddReward(AchievementReward reward);

    /// An empty template stands for the last one that was given.
    std::string GetInfo(const std::string& infoTemplate);
    std::string GetRewardInfo() const;
    std::string GetRewardType() const;
    /// What this platform's games service calls the level; empty when it has none.
    const std::string& GamesServiceId() const;

private:
    std::string m_infoTemplate;
};

} // namespace Trevalon
