/*
 * Turns progress into a completed level and a completed level into a payment. Resolve sets the
 * first flag and tells listeners; Claim sets the second, records the level in its parent and hands
 * the rewards on. The text getters fill in the description and reward for a card or a celebration.
 * Without a parent the level still works, but has no title here and no one-time key.
 */
#include "game/quests/achievements/AchievementLevel.h"

#include <fmt/format.h>

#include "engine/app/Device.h"
#include "engine/reflect/Reflect.h"
#include "game/core/Helpers.h"
#include "game/core/events/UserEvent.h"
#include "game/economy/GameBalance.h"
#include "game/economy/GoodsChanges.h"
#include "game/quests/achievements/Achievement.h"

namespace Trevalon {

REFLECT(AchievementLevel)
    .Field("id", &AchievementLevel::id)
    .Field("info", &AchievementLevel::info)
    .Field("gameCenterId", &AchievementLevel::gameCenterId)
    .Field("googlePlayId", &AchievementLevel::googlePlayId)
    .Field("target", &AchievementLevel::target)
    .Field("rewards", &AchievementLevel::rewards)
    .Field("collapse", &AchievementLevel::collapse)
    .Field("completed", &AchievementLevel::completed)
    .Field("claimed", &AchievementLevel::claimed);

void AchievementLevel::Reset() { completed = claimed = false; }

void AchievementLevel::Resolve(int progress) {
    // The flag is what keeps later progress from announcing the level again. It is set before the
    // events go out, so a listener that adds progress does not complete this level twice.
    if (completed || progress < target) return;
    completed = true;
    UserEvent::Emit(UserEvent::COMPLETED_ACHIEVEMENT, shared_from_this());
    if (!GamesServiceId().empty())
        UserEvent::Emit(UserEvent::ON_FINISHED_REMOTE_ACHIEVEMENT, {}, {.achievementID = GamesServiceId()});
}

std::string AchievementLevel::GetTitle() const { return parent ? parent->GetTitle() : ""; }

void AchievementLevel::Claim() {
    if (claimed) return;
    if (parent) {
        for (const Ptr& lower : parent->levels) {
            // Claiming 3 with 1 and 2 completed pays 1, then 2, then 3. The recursion ends because
            // it moves to smaller ids, and a level already claimed returns at once.
            if (lower->id < id && lower->completed) lower->Claim();
        }
        // Set after the loop, since the lower claims write their own smaller ids here.
        parent->last_claimed_level = id;
    }
    claimed = true;
    if (completed) ApplyReward();
}

void AchievementLevel::ApplyReward() const {
    // Paid once to the player, on whichever device claims it first.
    const GoodsChanges::Together oneChange;
    // Level 2 of an achievement with the id "jumps" gets the key achievement_jumps_2, so changing
    // either id makes it a different payment.
    if (parent) GoodsChanges::Once(fmt::format("achievement_{}_{}", parent->id, id));
    for (const AchievementReward& reward : rewards) reward.Apply(id);
}

AchievementLevel& AchievementLevel::AddReward(AchievementReward reward) {
    rewards.push_back(std::move(reward));
    return *this;
}

std::string AchievementLevel::GetInfo(const std::string& infoTemplate) {
    constexpr auto kLeagueMark = "{leaguetarget}";
    if (!infoTemplate.empty()) m_infoTemplate = infoTemplate;
    const std::string text =
        Helpers::Replace(m_infoTemplate.empty() ? info : m_infoTemplate, "{target}", Helpers::KFormat(target));
    // Returning here keeps an ordinary target from being looked up as a league id.
    if (text.find(kLeagueMark) == std::string::npos) return text;
    return Helpers::Replace(text, kLeagueMark, GameBalance::GetLeagueNameById(target, false));
}

std::string AchievementLevel::GetRewardInfo() const {
    std::string text;
    for (const AchievementReward& reward : rewards) text += reward.GetReward(id);
    return text;
}

std::string AchievementLevel::GetRewardType() const {
    std::string text;
    for (const AchievementReward& reward : rewards) text += reward.GetRewardType(id);
    return text;
}

const std::string& AchievementLevel::GamesServiceId() const {
    return Device::Platform() == PhonePlatform::Ios ? gameCenterId : googlePlayId;
}

} // namespace Trevalon
