/*
 * Takes daily quests and achievements from their definitions through events and logins to the
 * payment, with the account kept by a TestBackend. SetUp loads the texts, the economy and the
 * achievements and then logs in. StartQuests feeds in a Lua script of definitions, and calling it
 * again with the same script stands for another login. Results are read from the live quest and
 * achievement objects, from the achievements screen and from the account data.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "engine/app/Resources.h"
#include "engine/scene/Template.h"
#include "game/backend/User.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/events/UserEvent.h"
#include "game/core/localization/L.h"
#include "game/core/pools/AssetPool.h"
#include "game/economy/GameBalance.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/gear/Gear.h"
#include "game/economy/ledger/Store.h"
#include "game/quests/achievements/AchievementCardView.h"
#include "game/quests/achievements/Achievements.h"
#include "game/quests/daily/DailyQuestController.h"
#include "game/quests/daily/DailyQuestMap.h"
#include "support/engine/EngineTest.h"
#include "support/game/EventLog.h"
#include "support/game/Screens.h"
#include "support/game/TestBackend.h"

using namespace Trevalon;

namespace {

// Goes in front of each test's script. The helper gives easy, medium and hard the same target and
// reward, so one definition serves every difficulty, and it pays 70 coins unless a reward is
// given.
constexpr auto kDefine = R"(
    local function quest(id, kind, level, target, reward)
      local each = { target = target, reward = reward or { type = "coins", amount = 70 } }
      DailyQuest { id = id, questEvent = kind, requireLevel = level, easy = each, medium = each, hard = each }
    end )";

class PlayerProgress : public testing::Test {
protected:
    void SetUp() override {
        L::Init();
        Gear::Init();
        GameBalance::Init();
        UserEconomy::Init();
        UserEconomy::FromRemoteSource(Resources::ReadText("served/economy.lua").value());
        DailyQuestMap::Init();
        Achievements::Init(Assets::Load<Achievements>("Data/Achievements"));
        backend.LogIn();
    }

    /// As after a login.
    void StartQuests(const std::string& script) {
        DailyQuestMap::SetSource(kDefine + script);
        DailyQuestMap::Ready();
        backend.Settle();
        // A little over a second, the same wait that brings on the next day's draw once
        // SecondsToNextQuests is 0.
        support::RunSeconds(1.1f);
    }

    static void Race(LevelTheme world) {
        RaceEvent::Emit(RaceEvent::GOT_START_RACE_RPC, {}, {.theme = world});
        UserEvent::Emit(UserEvent::ON_FINISHED_RACE);
    }

    // Looked up anew on each call, since a login or a new day may put other quest objects in the
    // list. With no active quest, at() throws.
    static DailyQuest& Easy() { return *DailyQuestController::activeQuests.at(0); }

    support::TestBackend backend;
};

} // namespace

TEST_F(PlayerProgress, ABadDefinitionEndsTheQuestScript) {
    // The first quest is read leniently: level "4.9" becomes 4, target 2.2 becomes 3, amount 99.5
    // becomes 100, and the reward "Coins" with its capital ends up as diamonds. The second names
    // its event by a string the script does not accept, which ends the script, so the third is
    // never added and the pack holds one quest.
    StartQuests(R"(quest("a", DAILY_QUEST_KILLS, "4.9", 2.2, { type = "Coins", amount = 99.5 })
                   quest("b", "daily_quest_kills", 1, 1)
                   quest("c", DAILY_QUEST_KILLS, 1, 1))");
    ASSERT_EQ(DailyQuestMap::PACK[DailyQuestType::EASY].size(), 1u);
    const DailyQuest& quest = *DailyQuestMap::PACK[DailyQuestType::EASY][0];
    EXPECT_EQ(quest.target, 3);
    EXPECT_EQ(quest.requireLevel, 4);
    EXPECT_EQ(quest.GetRewardInfo() + quest.GetRewardType(), "100DIAMONDS");
    EXPECT_TRUE(DailyQuestController::activeQuests.empty()) << "the player's level is too low";
}

TEST_F(PlayerProgress, AQuestSurvivesLoginsAndPaysOnce) {
    // With a target of 1 the quest wants one race in each of the three worlds, hence the "/ 3" in
    // its text.
    const std::string script = R"(quest("tour", DAILY_QUEST_PLAY_RACE_IN_EACH_WORLD, 1, 1))";
    // A balance below zero counts as none, so that the sum below starts from zero.
    const int coins = std::max(0, Store::GetBalance("coins"));
    StartQuests(script);
    Race(LevelTheme::JUNGLE);
    Race(LevelTheme::SNOW);
    RaceEvent::Emit(RaceEvent::RACE_IS_ENDING);

    StartQuests(script);
    EXPECT_EQ(Easy().GetProgressText(), "2 / 3");
    Race(LevelTheme::EGYPT);

    StartQuests(script);
    EXPECT_TRUE(Easy().completed);
    // The quest is already complete and a login has passed since, so this race must not pay the 70
    // coins again.
    Race(LevelTheme::EGYPT);
    EXPECT_EQ(backend.AccountData()["economy"]["items"]["coins"], coins + 70);

    DailyQuestController::SecondsToNextQuests = 0;
    support::RunSeconds(1.1f);
    EXPECT_EQ(Easy().GetProgressText(), "0 / 3") << "drawn again on the next day";
}

TEST_F(PlayerProgress, ASkippedQuestStaysAwayForTheDay) {
    const std::string script =
        R"(for _, id in ipairs { "a", "b", "c", "d" } do quest(id, DAILY_QUEST_KILLS, 1, 5) end)";
    StartQuests(script);
    const std::string skipped = Easy().id;
    EXPECT_NE(DailyQuestController::Skip(DailyQuestType::EASY, skipped)->id, skipped);

    StartQuests(script);
    EXPECT_EQ(DailyQuestController::activeQuests.size(), 3u);
    const auto& active = DailyQuestController::activeQuests;
    // Searched by type, so the test does not depend on the order of the active quests.
    const std::string hard = (*std::ranges::find(active, DailyQuestType::HARD, &DailyQuest::type))->id;
    EXPECT_EQ(DailyQuestController::Skip(DailyQuestType::HARD, hard), nullptr);
    EXPECT_EQ(DailyQuestController::activeQuests.size(), 2u);
}

TEST_F(PlayerProgress, ASkipSkipsThePressedQuestOrNothing) {
    // One definition, so that every day draws the same easy quest, and nothing else.
    StartQuests(R"(quest("only", DAILY_QUEST_KILLS, 1, 5))");
    ASSERT_EQ(DailyQuestController::activeQuests.size(), 1u);
    // The day on which the skip was pressed. It is handed to Skip further down, after the next day
    // has begun.
    const int day = DailyQuestController::DaysBegun;
    EXPECT_EQ(DailyQuestController::Skip(DailyQuestType::MEDIUM, "only"), nullptr) << "another difficulty's";
    EXPECT_EQ(DailyQuestController::Skip(DailyQuestType::EASY, "another"), nullptr);
    ASSERT_EQ(DailyQuestController::activeQuests.size(), 1u);

    // The video plays into the next day, which draws the same definition anew.
    DailyQuestController::SecondsToNextQuests = 0;
    support::RunSeconds(1.1f);
    ASSERT_EQ(DailyQuestController::DaysBegun, day + 1);
    // The id and the difficulty still match, so the day alone makes Skip refuse. Without it, the
    // newly drawn quest would be taken for the one that was pressed.
    EXPECT_EQ(DailyQuestController::Skip(DailyQuestType::EASY, "only", day), nullptr);
    ASSERT_EQ(DailyQuestController::activeQuests.size(), 1u);
    EXPECT_EQ(Easy().id, "only");
    EXPECT_TRUE(Easy().active);
}

TEST_F(PlayerProgress, TheShippedQuestsUseEveryKindAndHaveTheirTexts) {
    StartQuests(Resources::ReadText("served/daily-quests.lua").value());
    std::set<std::string> kinds;
    for (const auto& quest : DailyQuestMap::PACK[DailyQuestType::HARD]) {
        kinds.insert(quest->questEvent);
        // A title or info equal to its raw field would mean that no text was found for it.
        EXPECT_NE(quest->GetTitle(), quest->title);
        EXPECT_NE(quest->GetInfo(), quest->info);
        EXPECT_EQ(quest->id.find_first_of("@|"), std::string::npos);
    }
    // A new kind changes this number and needs a shipped quest; the table in QuestKindsTest.cpp
    // plays the same 27 kinds.
    EXPECT_EQ(kinds.size(), 27u);
    EXPECT_EQ(DailyQuestController::activeQuests.size(), 3u);
}

TEST_F(PlayerProgress, ClaimingALevelPaysTheLowerOnesTooAndEachOnce) {
    support::EventLog<UserEvent> heard(UserEvent::COMPLETED_ACHIEVEMENT);
    // The unknown id and the bare number must be passed over without losing the entry after them.
    // Level 1 of the jumps is already claimed, and 6000 jumps complete two more levels, hence two
    // events.
    Achievements::FromRemoteUserData(R"({"achievements": [{"id": "gone"}, 7,
        {"id": "jumps", "progress": 6000, "last_claimed_level": 1}]})");
    EXPECT_EQ(heard.Count(UserEvent::COMPLETED_ACHIEVEMENT), 2);

    Achievement& jumps = *Achievements::eventPool[AchievementEvent::JUMP].at(0);
    EXPECT_EQ(jumps.GetInfo(), "Jump 1.5K times.");
    // The index starts at 0, so this claims level 3 and pays level 2 along with it. The claim of
    // level 2 that follows must add nothing, which keeps the experience at 300.
    jumps.levels[2]->Claim();
    jumps.levels[1]->Claim();
    EXPECT_EQ(jumps.last_claimed_level, 3);
    EXPECT_EQ(User::Current->xp, 100 + 200);
    EXPECT_EQ(backend.AccountData()["level"], User::Current->level);
}

TEST_F(PlayerProgress, AnAchievementCountsFromTheLoginToOneEventPastItsLastLevel) {
    const Achievement& races = *Achievements::GetItems().at(0);
    // Raced before the account's achievements have arrived, so it is not counted.
    Race(LevelTheme::JUNGLE);
    EXPECT_EQ(races.progress, 0);

    Achievements::FromRemoteUserData(R"({"achievements": [{"id": "play_race", "progress": 999}]})");
    // Four races on top of 999 would make 1003, but counting stops at 1001.
    for (int i = 0; i < 4; ++i) Race(LevelTheme::JUNGLE);
    EXPECT_EQ(races.progress, 1001);
    EXPECT_TRUE(races.completed);
}

TEST_F(PlayerProgress, TheCardClaimsItsLevelThenShowsTheNextAndTheAccountHearsOfIt) {
    support::StartScreens();
    AssetPool::Init();
    Achievements::FromRemoteUserData(
        R"({"achievements": [{"id": "play_race", "progress": 60, "last_claimed_level": 1}]})");
    const int coins = std::max(0, Store::GetBalance("coins"));
    ViewManager::Show("Achievements");
    support::SettleScreens();

    const auto card = support::ScreenPart("Achievements", "Text_Progress")->GetComponentInParent<AchievementCardView>();
    // Counts the lit stars: each comparison adds 1 when the star shows the card's starNormal
    // sprite, otherwise 0.
    const auto stars = [&] {
        int lit = 0;
        for (int i = 0; i < card->m_starBar->ChildCount(); ++i)
            lit += card->m_starBar->Child(i)->GetComponent<Image>()->sprite == card->starNormal;
        return lit;
    };
    const auto shown = [&](const char* label) {
        return card->GetObject()->FindDescendant(label)->GetComponent<Label>()->Text();
    };
    // Level 1 is claimed, so the card stands at level 2 with its target of 25, which 60 races have
    // passed.
    EXPECT_EQ(shown("Text_Progress"), "60 / 25");
    EXPECT_EQ(stars(), 1);

    support::Click("Achievements", "Button_Claim");
    // After the first click the card shows level 3, whose target of 100 is not reached at 60, so
    // this click must pay nothing.
    support::Click("Achievements", "Button_Claim");
    EXPECT_EQ(shown("Text_Progress"), "60 / 100");
    EXPECT_EQ(stars(), 2);
    const auto summary = support::ScreenPart("Achievements", "Summary")->FindDescendant("Text_Completed");
    EXPECT_EQ(summary->GetComponent<Label>()->Text(), "2 / 45");

    ViewManager::Hide("Achievements");
    support::SettleScreens();
    backend.Settle();
    const auto account = backend.AccountData();
    EXPECT_EQ(account["economy"]["items"]["coins"], coins + 250) << "paid once";
    EXPECT_EQ(account["achievements"][0]["last_claimed_level"], 2);
}
