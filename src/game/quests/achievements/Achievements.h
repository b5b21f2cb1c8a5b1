#pragma once

#include <functional>
#include <map>
#include <optional>

#include "game/quests/achievements/Achievement.h"
#include "platform/games/GamesService.h"

namespace Trevalon {

/// The asset data/Data/Achievements.lua and, through its static members, the player's live list. Progress and claims
/// are kept in the account alone, so nothing counts before a login has restored them.
class Achievements {
public:
    std::vector<Achievement::Ptr> collection;

    /// Null before `Init`.
    static inline std::shared_ptr<Achievements> data;
    /// The achievements that still count each event.
    static inline std::map<AchievementEvent, std::vector<Achievement::Ptr>> eventPool;

    /// Takes over the asset's achievements, reset.
    static void Init(const std::shared_ptr<Achievements>& achievementsTemplate);
    static void InitEvents();
    static void SetupSubscribers();
    /// `amount` is a whole number in digits; without one it counts 1.
    static void Emit(AchievementEvent e, const std::optional<std::string>& amount = {});

    static void FromRemoteUserData(const std::string& userData);
    /// The member "achievements" of a user update; null before `Init`.
    static nlohmann::ordered_json AsRemoteData();
    static nlohmann::ordered_json AsRemoteData(const Achievement& achievement);
    /// Adds that member to an update, when there is one.
    static void AddRemoteData(nlohmann::ordered_json& fields);
    static void SyncRemote(std::function<void(const std::string&)> OnComplete = {});
    static void SyncRemote(const Achievement& achievement);

    /// Empty before `Init`.
    static const std::vector<Achievement::Ptr>& GetItems();
    static std::string GetInfo(const std::string& achievementID);
    static int TotalCount();
    static int CompletedCount();
    static int TotalLevelCount();
    static int ClaimedLevelCount();
    static int CompletedLevelCount();

    static void DEV_ResolveAllAchievements();

    /// Tells the games service of what was achieved while the player was not signed in to it.
    static void CheckForUnfinishedRemoteAchievements();
    static void LoadRemoteAchievement(const std::vector<platform::GamesService::Achievement>& known);
    /// Tells it of a league that has an achievement of its own there.
    static void RemoteLeagueAchievements();
};

} // namespace Trevalon
