/*
 * Keeps one count and works out from it which levels are completed, claimed or still open. New
 * progress enters through SetProgress, which runs ResolveLevels so that the levels it reaches
 * complete and announce themselves. The texts for the card follow from the levels' two flags. The
 * account stores the count and the number of the last claimed level, and FromRemoteData rebuilds
 * the flags from these.
 */
#include "game/quests/achievements/Achievement.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/reflect/Reflect.h"
#include "game/core/Helpers.h"
#include "game/core/localization/L.h"
#include "game/shell/ui/UISprites.h"

namespace Trevalon {

REFLECT_ENUM(AchievementEvent, {"PERFORM_KILL", AchievementEvent::PERFORM_KILL},
             {"GET_STARS", AchievementEvent::GET_STARS}, {"GET_FIRST_PLACE", AchievementEvent::GET_FIRST_PLACE},
             {"ENTER_NEW_LEAGUE", AchievementEvent::ENTER_NEW_LEAGUE}, {"RIDE_PET", AchievementEvent::RIDE_PET},
             {"PLAY_RACE", AchievementEvent::PLAY_RACE}, {"DIE", AchievementEvent::DIE},
             {"JUMP", AchievementEvent::JUMP}, {"USE_WEAPON_ULTIMATE", AchievementEvent::USE_WEAPON_ULTIMATE},
             {"STUN_MASTER", AchievementEvent::STUN_MASTER});

REFLECT(Achievement)
    .Field("levels", &Achievement::levels)
    .Field("id", &Achievement::id)
    .Field("title", &Achievement::title)
    .Field("progress", &Achievement::progress)
    .Field("last_claimed_level", &Achievement::last_claimed_level)
    .Field("eventTrigger", &Achievement::eventTrigger)
    .Field("completed", &Achievement::completed)
    .Field("collapse", &Achievement::collapse);

void Achievement::Reset() {
    progress = last_claimed_level = 0;
    completed = false;
    for (const auto& level : levels) {
        // Through this link a level finds its title, the key of its reward and last_claimed_level.
        // It is a plain pointer, so the achievement must outlive any use its levels make of it.
        level->parent = this;
        level->Reset();
    }
}

void Achievement::SetProgress(int value) {
    progress = value;
    ResolveLevels();
}

void Achievement::ResolveLevels() {
    // Judges the levels as they stand before the loop below. With one level of target 10 and
    // progress going from 9 to 10, the level is still open here and the flag stays false; the next
    // call finds none open and sets it.
    completed = !GetActiveLevel();
    for (const auto& level : levels) level->Resolve(progress);
}

void Achievement::ClaimLevels(int threshold, bool applyRewards) {
    // A threshold of 2 marks indexes 0 and 1, the levels with ids 1 and 2. One beyond the list
    // stops at its end, and 0 marks nothing. Flags are set here but not cleared.
    for (int i = 0; i < threshold && i < std::ssize(levels); ++i) {
        levels[i]->completed = levels[i]->claimed = true;
        if (!applyRewards) continue;
        for (const AchievementReward& reward : levels[i]->rewards) reward.Apply(0);
    }
}

AchievementLevel::Ptr Achievement::GetActiveLevel() const {
    // The search follows the order of the list, not ids or targets.
    const auto found = std::ranges::find(levels, false, &AchievementLevel::completed);
    return found == levels.end() ? nullptr : *found;
}

AchievementLevel::Ptr Achievement::GetClaimLevel() const {
    const auto found = std::ranges::find_if(levels, [](auto& level) { return level->completed && !level->claimed; });
    return found == levels.end() ? nullptr : *found;
}

AchievementLevel::Ptr Achievement::GetRewardLevel() const {
    // A level waiting for its claim goes before the one in progress, so a card shows the reward
    // that its button pays. Null once all levels are completed and claimed.
    const auto claimable = GetClaimLevel();
    return claimable ? claimable : GetActiveLevel();
}

int Achievement::CompletedLevelsCount() const {
    return static_cast<int>(
        std::ranges::count_if(levels, [](auto& level) { return level->completed && level->claimed; }));
}

std::string Achievement::GetTitle() const { return L::T(title); }

const Sprite* Achievement::GetIcon() const {
    return UISprites::Get("Achievements", "achievement_" + Helpers::ToLower(EnumName(eventTrigger)));
}

std::string Achievement::GetInfo() {
    std::string text;
    for (const auto& level : levels) {
        text = level->GetInfo(lastLevelInfoTemplate);
        // A level with a term of its own replaces the template, and one marked as default keeps
        // it. With a term on level 1 and the default on 2 and 3, level 3 gets level 1's text with
        // its own target.
        if (level->info != AchievementLevel::DEFAULT_INFO) lastLevelInfoTemplate = L::T(level->info);
        if (!level->claimed) return level->GetInfo(lastLevelInfoTemplate);
    }
    return text;
}

std::string Achievement::GetRewardInfo() const {
    const auto level = GetRewardLevel();
    return level ? level->GetRewardInfo() : "";
}

std::string Achievement::GetRewardType() const {
    const auto level = GetRewardLevel();
    return level ? level->GetRewardType() : "";
}

nlohmann::ordered_json Achievement::AsRemoteData() const {
    return {{"id", id}, {"progress", progress}, {"last_claimed_level", last_claimed_level}};
}

void Achievement::FromRemoteData(const Achievement& item) {
    id = item.id;
    last_claimed_level = item.last_claimed_level;
    // Must come before SetProgress, or levels claimed long ago would complete again and be
    // announced. With targets 10, 20 and 50, a last claimed level of 2 and progress 50, levels 1
    // and 2 are marked silently and level 3 is announced.
    ClaimLevels(last_claimed_level, false);
    SetProgress(item.progress);
}

} // namespace Trevalon
