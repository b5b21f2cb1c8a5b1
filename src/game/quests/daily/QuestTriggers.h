#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "game/core/LevelTheme.h"
#include "game/quests/daily/DailyQuestTrigger.h"

// The ways in which quests count. DailyQuestTrigger::Create makes the kinds of quest from them.

namespace Trevalon {

struct RaceEvent;
struct SkillEvent;

/// Counts a feat through each race, and hands the count over at the results. A race left early counts for nothing.
class TallyTrigger : public DailyQuestTrigger {
public:
    /// Subscribes the trigger to whatever raises its tally.
    using Feat = std::function<void(DailyQuestTrigger&, float& tally)>;

    /// What the quest's target means.
    enum class Goal {
        /// The feats of all races together.
        Total,
        /// The same, shown only as done or not done.
        HiddenTotal,
        InOneRace,
        InOneWin,
        /// The wins in which the feat never happened.
        WinsWithout,
    };

    TallyTrigger(Feat feat, Goal goal) : m_feat(std::move(feat)), m_goal(goal) {}

private:
    void Subscribe() override;
    void Report();

    Feat m_feat;
    Goal m_goal;
    float m_tally = 0;
};

/// Races finished in one world.
class OneWorldTrigger : public DailyQuestTrigger {
public:
    explicit OneWorldTrigger(LevelTheme world) : m_world(world) {}

private:
    void Subscribe() override;

    LevelTheme m_world;
    int plays = 0;
};

/// The target's number of races started in every world. The counts are the quest's parameters.
class EachWorldTrigger : public DailyQuestTrigger {
private:
    void Subscribe() override;
    void CountRace(LevelTheme world);
    int CountedRaces() const;
};

/// Kinds of weapon that have hit a rival, each once. Those used so far are the quest's parameters.
class DifferentWeaponsTrigger : public DailyQuestTrigger {
private:
    void Subscribe() override;
    void CountHit(const SkillEvent& hit);

    std::vector<std::string> weapons;
    int newWeapons = 0;
};

/// A win within the target's seconds, decided at the finish line.
class FastWinTrigger : public DailyQuestTrigger {
private:
    void Subscribe() override;
};

/// A win with the target's seconds to spare over any other racer, decided when that racer finishes.
class ClearWinTrigger : public DailyQuestTrigger {
private:
    void Subscribe() override;
    void OnFinish(const RaceEvent& finish);

    /// Only after a win.
    std::optional<float> localPlayerFinishTime;
};

} // namespace Trevalon
