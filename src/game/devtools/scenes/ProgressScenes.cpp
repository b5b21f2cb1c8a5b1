// The scenes that try achievements, quests, the store and ranks. Only their templates know these components.

#include <nlohmann/json.hpp>

#include "engine/app/Input.h"
#include "engine/app/Log.h"
#include "engine/app/Resources.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/core/WholeNumber.h"
#include "game/core/events/UserEvent.h"
#include "game/core/lua/LuaMap.h"
#include "game/core/timing/Timer.h"
#include "game/devtools/Developer.h"
#include "game/economy/GameBalance.h"
#include "game/economy/ledger/IStoreEvents.h"
#include "game/economy/ledger/LuaStoreInventory.h"
#include "game/economy/ledger/Store.h"
#include "game/quests/achievements/Achievements.h"
#include "game/quests/daily/DailyQuestController.h"
#include "game/quests/daily/DailyQuestEvent.h"
#include "game/quests/daily/DailyQuestMap.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {

/// Shows the achievements of a new player who has won one race.
class Test_Achievements : public Component {
public:
    // Must be set in the template, since OnStart hands it on as it is.
    std::shared_ptr<Achievements> data;

private:
    void OnStart() override {
        // A copy that was placed in the scene is switched off, if there is one, because the screen
        // is opened through the ViewManager below.
        if (const Ref<SceneObject> placed = Scene::Find("Achievements")) placed->SetActive(false);
        // A blank player replaces the current one before the achievements are set up, so no
        // earlier progress shows.
        User::Current = std::make_shared<User>();
        Achievements::Init(data);
        // In the game it is the login that makes them count.
        Achievements::SetupSubscribers();
        ViewManager::Show("Achievements");
        // Comes last on purpose: the subscribers must be in place to count the win, and the screen
        // is already open when it arrives.
        Achievements::Emit(AchievementEvent::GET_FIRST_PLACE);
    }
};

REFLECT(Test_Achievements, Component).Field("data", &Test_Achievements::data);

/// Finishes a race every two seconds. Key 1 replaces the easy quest.
class Test_DailyQuests : public Component {
public:
    // Does more than print: it fills the quest's progress up to its target and then claims it. The
    // progress has to come first, since a claim is for a finished quest. Null means that no quest
    // is left.
    static void PrintQuest(const DailyQuest::Ptr& quest) {
        if (!quest) return Log::Info("No more quests, try tomorrow");
        Log::Info(quest->GetTitle());
        quest->SetProgress(quest->target);
        quest->Claim();
    }

private:
    void OnStart() override {
        RestAPI::Init(DEPLOYMENT_TYPE::DEVELOPMENT);
        DailyQuestMap::Init();
        // The event alone stands for a race; nothing is run. Listeners to ON_FINISHED_RACE see one
        // every two seconds.
        const auto finishRace = [] {
            Log::Info("Finished a race aaaand ?");
            UserEvent::Emit(UserEvent::ON_FINISHED_RACE);
        };
        Timer::Create(2)->OnStep(finishRace)->Start();
        GameEvent::On<DailyQuestEvent>("test_quest", DailyQuestEvent::DAILY_QUEST_COMPLETED, &Describe);
    }

    void OnUpdate() override {
        if (!Input::KeyPressed("1")) return;
        const auto& active = DailyQuestController::activeQuests;
        // Compares the type of each active quest and stops at the first easy one.
        const auto easy = std::ranges::find(active, DailyQuestType::EASY, &DailyQuest::type);
        // With no easy quest the iterator must not be read, so Skip is not called and the result
        // is null. Skip may also return null when it has no replacement, and both cases end in the
        // same message. The iterator is not used after Skip, which is free to change the list.
        const DailyQuest::Ptr quest =
            easy == active.end() ? nullptr : DailyQuestController::Skip(DailyQuestType::EASY, (*easy)->id);
        Log::Info(quest ? "NEW EASY QUEST: " + quest->GetTitle() : "No more easy quests!");
    }

    // Logs the progress for every quest event it gets, and the reward only if the quest is really
    // completed. A quest at 1 / 3 gives one line, a completed one at 3 / 3 gives two.
    static void Describe(const DailyQuestEvent& e) {
        const auto quest = e.sender.AsRecord<DailyQuest>();
        // The sender is untyped, so anything that is not a quest is passed over.
        if (!quest) return;
        Log::Info(fmt::format("Progress: {} {} / {}", quest->GetTitle(), quest->progress, quest->target));
        if (!quest->completed) return;
        // Only the first reward is reported, and a completed quest is expected to have at least
        // one.
        const AchievementReward& first = quest->rewards.at(0);
        Log::Info(
            fmt::format("COMPLETED QUEST: {} reward : {} {}", quest->GetTitle(), first.reward, EnumName(first.type)));
    }
};

REFLECT(Test_DailyQuests, Component);

// Gives the codes the names that OnPurchaseFailed writes to the log. A code added to the enum
// needs an entry here too.
REFLECT_ENUM(StoreErrorCode, {"UNDEFINED", StoreErrorCode::UNDEFINED}, {"NONE", StoreErrorCode::NONE},
             {"SUCCESS", StoreErrorCode::SUCCESS}, {"NO_SUCH_ITEM", StoreErrorCode::NO_SUCH_ITEM},
             {"CAN_NOT_AFFORD", StoreErrorCode::CAN_NOT_AFFORD}, {"COUNT_LIMIT", StoreErrorCode::COUNT_LIMIT});

/// Logs what the ledger reports, over the small catalogue of store-data.lua.
class Test_Economy : public Component, public IStoreEvents {
public:
    Ref<Label> diamondsText;

    // Reports nothing itself: the new balance comes back through OnItemBalanceUpdated, which also
    // refreshes the label.
    void GiveDiamonds() { Store::Give("diamonds", 10); }
    // The outcome arrives through OnPurchaseCompleted or OnPurchaseFailed, for instance when there
    // are too few diamonds.
    void BuyPotion() { Store::Buy("potion", 1); }

private:
    void OnStart() override {
        // The scene owns the handler.
        Store::SetEventsHandler({this, [](IStoreEvents*) {}});
        Store::Init(std::make_shared<LuaStoreInventory>());
        const auto source = Resources::ReadText("store-data.lua");
        // Without the script there is no catalogue, and the balances are left as they are.
        if (!source) return Log::Info("The source file doesn't exists");
        LuaMap::Compile(*source);
        // Follows the script, so that the balances of its items start from zero in every run.
        Store::Inventory()->SetZeroBalance();
    }

    // The store's pointer does not keep this component alive, so it must be taken back before the
    // component goes.
    void OnDestroy() override { Store::SetEventsHandler(nullptr); }

    void OnNewItemAdded(const VirtualItem& item) override { Log::Info("New Item added: " + item.ItemID); }

    void OnItemBalanceUpdated(const std::string& itemID, int newBalance) override {
        if (itemID == "diamonds") diamondsText->SetText(std::to_string(newBalance));
        Log::Info(fmt::format("Item: {} balance: {}", itemID, newBalance));
    }

    void OnPurchaseCompleted(const std::string& itemID, int amount) override {
        Log::Info(fmt::format("Purchase Completed: {} amount: {}", itemID, amount));
    }

    // The item is not logged, only the reason for the failure.
    void OnPurchaseFailed(const std::string&, StoreErrorCode errorCode) override {
        Log::Info("Purchase Failed: " + EnumName(errorCode));
    }

    void OnRewardGive(const Reward&) override {}
    void OnGiftGive(const RewardGift&) override {}
};

REFLECT(Test_Economy, Component)
    .Field("diamondsText", &Test_Economy::diamondsText)
    .Method("GiveDiamonds", &Test_Economy::GiveDiamonds)
    .Method("BuyPotion", &Test_Economy::BuyPotion);

/// Pays the player for any number of races in one place, and sends the result to the backend.
class Test_PlayerRanks : public Component {
public:
    std::shared_ptr<GameBalanceData> gameBalanceData;
    std::shared_ptr<Achievements> achievementData;

    // Called by its registered name rather than from OnStart, because it reads User::Current,
    // which must be filled in by then. The button gets its action only here, so no race can be
    // simulated before the login.
    void OnInit() {
        Log::Info("Logged in with user: " + User::Current->username);
        LogRank();
        GameBalance::Init(gameBalanceData);
        Scene::Find("finishBtn")->GetComponent<Button>()->onClick.Set(&SimulateRaces);
    }

private:
    void OnStart() override {
        Developer::Init();
        User::Init();
        Achievements::Init(achievementData);
    }

    static void LogRank() {
        Log::Info(fmt::format("League Points: {}", User::Current->league_points));
        Log::Info(fmt::format("League Id: {}", User::Current->league_id));
        Log::Info(fmt::format("Xp Points: {}", User::Current->xp));
    }

    // Empty if the text of the field is not a whole number. The scene must hold an input field
    // under the given name.
    static std::optional<int> NumberIn(std::string_view field) {
        return ParseWholeNumber(Scene::Find(field)->GetComponent<InputField>()->Text());
    }

    static void SimulateRaces() {
        const auto count = NumberIn("gameCount");
        const auto place = NumberIn("finishedPlace");
        // Leaves before anything is changed if either field cannot be read.
        if (!count || !place) return;

        // Starts as an empty object, so a count of zero still gives a valid body; the loop is then
        // skipped and the update is sent without race fields.
        auto fields = RestAPI::Json::object();
        // The field counts places from 1 and GameBalance from 0, so a typed 1 is passed as 0. Each
        // race's fields are merged over those of the race before: after three races a shared key
        // holds the third value, and a single request is enough.
        for (int race = 0; race < *count; ++race) fields.update(GameBalance::UpdatePostRaceStats(*place - 1));
        Achievements::AddRemoteData(fields);
        Log::Info("Simulating Race...");
        // Logs the player's local numbers, before the backend has answered.
        LogRank();

        // The local player is synchronised only once the backend has accepted the fields. A
        // failure logs its code and skips this step.
        const auto save = [](const std::string&) {
            Log::Info("Success");
            User::SyncLocal();
        };
        RestAPI::UserUpdate(fields, save, [](ErrorCode code) { Log::Info(NameOf(code)); });
    }
};

REFLECT(Test_PlayerRanks, Component)
    .Field("gameBalanceData", &Test_PlayerRanks::gameBalanceData)
    .Field("achievementData", &Test_PlayerRanks::achievementData)
    .Method("OnInit", &Test_PlayerRanks::OnInit);

} // namespace Trevalon
