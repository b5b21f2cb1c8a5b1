#pragma once

#include <map>
#include <optional>

#include "engine/reflect/Value.h"
#include "game/core/Prelude.h"
#include "game/quests/achievements/AchievementLevel.h"

namespace Trevalon {

class DailyQuestTrigger;

enum class DailyQuestType { NONE, EASY, MEDIUM, HARD };

/// In the order of the draw and of the quest panel.
inline constexpr DailyQuestType kQuestDifficulties[] = {DailyQuestType::EASY, DailyQuestType::MEDIUM,
                                                        DailyQuestType::HARD};

/// One definition at one difficulty. Its trigger counts while it is active; DailyQuestController pays it the moment it
/// completes, so it is never claimed.
class DailyQuest : public AchievementLevel {
public:
    using Ptr = std::shared_ptr<DailyQuest>;
    static constexpr int kNoOverride = -1;

    DailyQuestType type = DailyQuestType::NONE;
    /// The definition's, shared by its three difficulties. It hides the level's number, which stays 0.
    std::string id;
    /// A term.
    std::string title;
    /// From 0 to `target`.
    int progress = 0;
    int requireLevel = 0;
    /// It is one of today's.
    bool active = false;
    /// Its kind; see DailyQuestEvent.
    std::string questEvent;
    /// What the trigger must remember from race to race. It is saved with the progress.
    std::optional<std::map<std::string, Value>> triggerProgressParams;
    std::shared_ptr<DailyQuestTrigger> trigger;
    /// It shows as done or not done.
    bool IsSingleAttemptQuest = false;
    /// Shown in place of `target` and `progress`.
    int overrideTarget = kNoOverride;
    int overrideProgress = kNoOverride;

    /// Also deletes the saved progress.
    void Reset() override;
    void Resolve(int reached) override;
    int AddProgress(int value);
    void SetProgress(int value);

    void SetTrigger(std::shared_ptr<DailyQuestTrigger> newTrigger);
    DailyQuest& Activate();
    DailyQuest& Deactivate();

    std::string GetTitle() const override;
    std::string GetInfo() const;
    std::string GetProgressText() const;
    /// From 0 to 1.
    float GetProgress() const;

    /// For whole numbers and texts. What was never saved, or saved as the other kind, reads as 0 or as empty.
    void SaveParam(const std::string& key, Value value);
    template <class T>
    T LoadParam(const std::string& key) const {
        const Value value = Param(key);
        return value.IsText() == std::is_same_v<T, std::string> ? value.As<T>() : T{};
    }

    /// The record is in the preferences, under the current player's id.
    DailyQuest& SaveProgress();
    /// An active quest's trigger starts over from what was read. A damaged record counts as none.
    void LoadProgress();
    void ClearSavedProgress() const;

private:
    Value Param(const std::string& key) const;
    std::string RecordKey() const;
    /// The progress and the target that the player sees.
    std::pair<int, int> ShownFraction() const;
};

} // namespace Trevalon
