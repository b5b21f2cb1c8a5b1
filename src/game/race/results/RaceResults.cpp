/*
 * Fills the results panel after a race and settles what the player earned. Finish events add
 * standings rows, and the local finish changes the user's stats and keeps the experience and level
 * from before and after. That has to come before the podium event, which builds the reward rows
 * and animates between those values. From there control passes along tween completions: the panel
 * pops in, the level bar and rewards play, queued popups follow one by one, and only then do the
 * buttons unlock. An offline practice race skips all this and unlocks them at once.
 */
#include "game/race/results/RaceResults.h"

#include <nlohmann/json.hpp>

#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/RichText.h"
#include "engine/render/Window.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ads_analytics/Analytics.h"
#include "game/ads_analytics/AnalyticsGlobals.h"
#include "game/audio_fx/Audio.h"
#include "game/backend/RestAPI.h"
#include "game/backend/User.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterWeapon.h"
#include "game/core/Helpers.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/events/UserEvent.h"
#include "game/core/localization/ErrorMap.h"
#include "game/core/localization/L.h"
#include "game/core/lua/LuaMap.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/core/timing/Timer.h"
#include "game/devtools/Developer.h"
#include "game/economy/GameBalance.h"
#include "game/economy/GoodsChanges.h"
#include "game/economy/UserEconomy.h"
#include "game/economy/ledger/Reward.h"
#include "game/economy/ledger/Store.h"
#include "game/level/RaceWorld.h"
#include "game/quests/achievements/Achievements.h"
#include "game/quests/daily/DailyQuest.h"
#include "game/quests/daily/DailyQuestEvent.h"
#include "game/race/RaceArt.h"
#include "game/race/network/NetworkManager.h"
#include "game/shell/Globals.h"
#include "game/shell/ui/UI_Button.h"
#include "game/shell/ui/ViewManager.h"
#include "game/skills/SkillSystem.h"
#include "game/social/Notifications.h"
#include "game/social/friends/UserFriends.h"
#include "platform/share/ShareSheet.h"

namespace Trevalon {
namespace {

constexpr auto kCoins = "coins";
constexpr int kLastPlace = 3;

constexpr float kButtonsFadeSeconds = 1;
constexpr float kPopSeconds = 0.6f;
constexpr float kSecondsToLevelBar = 1;
constexpr float kLevelBarSeconds = 1.5f;
constexpr float kShortestRewardsSeconds = 0.4f;
constexpr float kSecondsToRewards = 1.5f;
constexpr float kAutoPlaySeconds = 2;

// Everything but offline practice counts as online, a single-user race against bots included.
bool IsOnlineRace() { return NetworkManager::raceType != RaceType::OFFLINE_PRACTICE; }

void GoHome() { ViewManager::TransitionTo("Shop"); }

Tween Pop(Transform* target, float strength) { return Tween::PunchScale(target, Vec3(strength), kPopSeconds, 5, 0.2f); }

template <class T>
Ref<T> Part(Ref<SceneObject> row, std::string_view path) {
    const Ref<SceneObject> child = row->Find(path);
    return child ? child->GetComponent<T>() : nullptr;
}

bool HasGoldenFleece() {
    const Ref<Character> racer = RaceWorld::LocalCharacter();
    return racer && SkillSystem::HasModifier(racer->GetObject(), SkillConstants::MODIFIER_GOLDEN_FLEECE);
}

// A global that is missing or isn't a number counts as 0, so the skill then neither pays nor costs
// anything.
int ScriptedCoins(std::string_view global) {
    const Value amount = LuaMap::Get(global);
    return amount.IsNumber() ? amount.As<int>() : 0;
}

/// Negative for the last place.
int GoldenFleeceCoins(int place) {
    // With a scripted penalty of 30, place 3 yields -30, while places 1 and 2 yield 0.
    if (place == 0) return ScriptedCoins("skill_golden_fleece_reward");
    return place == kLastPlace ? -ScriptedCoins("skill_golden_fleece_penalty") : 0;
}

// Take gets the penalty as a positive amount, hence the second minus: -30 becomes 30. AddReward
// uses the same amounts, so the row shown matches what is settled here.
void SettleGoldenFleece(int place) {
    if (place == 0) Store::Give(kCoins, GoldenFleeceCoins(place));
    if (place == kLastPlace) Store::Take(kCoins, -GoldenFleeceCoins(place));
}

void ReportUpdateError(ErrorCode code) {
    // Under AUTOPLAY the failure is only logged, and OnRewardsShown leads home without a click.
    if (!Globals::AUTOPLAY) ViewManager::ShowErrorDialog(L::T("server_error"), "OK", GoHome);
    Log::Info("Error updating post race stats: " + ErrorMap::Message(code));
}

void SetUpProfileButton(Ref<Button> button, Ref<Character> racer) {
    button->GetObject()->SetActive(IsOnlineRace());
    // The name and the bot flag are copied, so a player's card still opens by name when the
    // character is gone. A bot's card needs the character itself, and without it the click does
    // nothing.
    button->onClick.Set([racer, isBot = racer->IsBot, name = racer->Username] {
        if (!isBot) return ViewManager::Show("UserCard", name);
        if (racer) ViewManager::Show("UserCard", racer);
    });
}

void SetUpAddFriendButton(Ref<Button> button, const Character& racer) {
    button->interactable = IsOnlineRace() && !racer.IsPlayer && !UserFriends::IsFriendByUsername(racer.Username);
    button->onClick.Set([button, name = racer.Username, isBot = racer.IsBot] {
        Analytics::SendActionEvent(AnalyticsGlobals::AddFriendFromRace);
        // A bot gets no request, but the click otherwise looks the same: the button locks and the
        // notification appears. The name is escaped there so that tags in it aren't read as rich
        // text.
        if (!isBot) UserFriends::RequestFriendFromUsername(name);
        button->interactable = false;
        Notifications::Show(Helpers::Format(L::T("race_add_friend_notification"), {RichText::Escape(name)}));
    });
}

// Text entries are the "league" and "level" marks from OnRewardsShown; the others are event
// senders, either a daily quest or, failing that, an achievement.
const char* PopupFor(const Value& entry) {
    if (entry.IsText()) return "Progress";
    return entry.AsRecord<DailyQuest>() ? "ProgressQuest" : "AchievementUnlocked";
}

} // namespace

REFLECT(RaceResults, View)
    .Field("rewardsPanel", &RaceResults::rewardsPanel)
    .Field("offlinePanel", &RaceResults::offlinePanel)
    .Field("progressPanel", &RaceResults::progressPanel)
    .Field("progressFill", &RaceResults::progressFill)
    .Field("buttonsPanel", &RaceResults::buttonsPanel)
    .Field("standingsGrid", &RaceResults::standingsGrid)
    .Field("rewardsGrid", &RaceResults::rewardsGrid)
    .Method("OnButton_Share", &RaceResults::OnButton_Share);

void RaceResults::OnViewShow() {
    IsVisible = true;
    // The captureless lambdas in OnLocalFinish set these two flags, so they are shared state that
    // outlives a race and must be cleared for the next.
    HasLeveledUp = HasReachedNewLeague = false;
    progressNotifications = {};
    playersStandingTime.clear();

    ShowButtons(false);
    ShowProgress(User::Current->xp, User::Current->level);
    SetTerm("Text_Offline", "race_offline_text");
    SetTerm("Header", "reward");
    if (NetworkManager::raceType == RaceType::FRIEND_RACE) {
        SetTerm("Text_Race", "button_rematch", "REMATCH");
    } else {
        SetTerm("Text_Race", "button_race", "RACE");
    }
    rewardsPanel->GetObject()->SetActive(IsOnlineRace());
    progressPanel->GetObject()->SetActive(IsOnlineRace());
    offlinePanel->GetObject()->SetActive(!IsOnlineRace());
    // The panel stays inactive until ShowResults, while its subscriptions already collect
    // standings and popups during the race.
    GetObject()->SetActive(false);
    SubscribeEvents();
}

void RaceResults::SubscribeEvents() {
    // Dropping the old subscriptions first keeps a second showing from adding each standing twice.
    // It also removes the handlers that ProcessProgressNotifications added for the last race.
    UnsubscribeAll();
    On<RaceEvent>(RaceEvent::PLAYER_FINISHED_TIME, [this](const RaceEvent& e) { AddStanding(e.character, e.time); });
    On<RaceEvent>(RaceEvent::LOCAL_PLAYER_FINISHED, [this](const RaceEvent& e) { OnLocalFinish(e.finishIndex); });
    On<RaceEvent>(RaceEvent::LOCAL_PLAYER_REACHED_PLATFORM,
                  [this](const RaceEvent& e) { OnReachedPodium(e.finishIndex); });

    // Quests and achievements completed during the race only wait here; their popups open after
    // the rewards have been shown.
    const auto enqueue = [this](const GameEvent& e) { progressNotifications.push(e.sender); };
    On<DailyQuestEvent>(DailyQuestEvent::DAILY_QUEST_COMPLETED, enqueue);
    On<UserEvent>(UserEvent::COMPLETED_ACHIEVEMENT, enqueue);
}

void RaceResults::OnViewHide() {
    IsVisible = false;
    Audio::ResetListener();
    Audio::StopAll();
    // This ends the sequences targeted at the view, whose completions would otherwise still open
    // popups or unlock buttons. The scale is restored afterwards because a killed punch may stop
    // halfway.
    Tween::Of(this).Kill();
    GetTransform()->SetLocalScale(Vec3(1));
    // The exchange empties the list, so the view keeps no reference to a row that the pool may
    // hand out again.
    for (const auto& row : std::exchange(playerStandings, {})) AssetPool::Recycle(row);
    for (const auto& row : std::exchange(rewards, {})) AssetPool::Recycle(row->GetObject());
}

void RaceResults::ShowButtons(bool isEnabled) {
    // A fade still running would go on raising the alpha after it is set to 0.
    Tween::Of(buttonsPanel).Kill();
    if (isEnabled) {
        Tween::Fade(buttonsPanel, 1, kButtonsFadeSeconds);
    } else {
        buttonsPanel->alpha = 0;
    }
    for (const char* name : {"Button_Race", "Button_Home"}) GetButton(name)->interactable = isEnabled;
}

void RaceResults::ShowProgress(int xp, int level) {
    // Experience is counted from the start of the level. If the levels below add up to 300 and
    // this one needs 200, then 350 shows as "50 / 200" and fills a quarter of the bar.
    const int earned = xp - GameBalance::GetXPForLevelAdditive(level - 1);
    const int needed = GameBalance::GetXPForLevel(level);
    const float fill = static_cast<float>(earned) / static_cast<float>(std::max(1, needed));
    // An overfull bar wraps once, so 1.25 is drawn as 0.25, while exactly 1 stays full. The label
    // keeps the unwrapped numbers.
    progressFill->fillAmount = fill > 1 ? fill - 1 : fill;
    SetLabel("Text_XP", fmt::format("{} / {}", earned, needed));
    SetLabel("Text_Level", std::to_string(level));
}

// Rows are numbered in the order the finish events arrive. The first shows its full time and the
// others their gap to it: 61.50 and 63.25 give "61.50s" and "+1.75s".
void RaceResults::AddStanding(Ref<Character> c, float time) {
    playersStandingTime.push_back(time);
    const size_t number = playersStandingTime.size();
    const Ref<SceneObject> row = AssetPool::GetInto(R::PlayerStanding, standingsGrid->GetObject());
    L::SetText(Part<Label>(row, "PlaceBG/Place"), std::to_string(number));
    L::SetText(Part<Label>(row, "Username"), c->Username);
    L::SetText(Part<Label>(row, "Time"), number == 1 ? fmt::format("{:.2f}s", time)
                                                     : fmt::format("+{:.2f}s", time - playersStandingTime.front()));
    Part<Image>(row, "Portrait")->sprite = Sprite::Find("icons/character/icon_character_" + c->InventoryID());
    row->Find("Highlight")->SetActive(c->IsPlayer);
    SetUpProfileButton(Part<Button>(row, "ProfileButton"), c);
    SetUpAddFriendButton(Part<Button>(row, "AddFriendButton"), *c);

    playerStandings.push_back(row);
}

void RaceResults::OnLocalFinish(int place) {
    if (!IsOnlineRace()) return;
    ReadAheadResultsArt();
    // The listeners must be in place before UpdateServerStats, so that a new level or league
    // raised inside it is caught. The experience and level are read on both sides of that call for
    // the same reason: the level bar runs from the old values to the new.
    Once<UserEvent>(UserEvent::ON_NEW_LEVEL, [] { HasLeveledUp = true; });
    Once<UserEvent>(UserEvent::ON_NEW_LEAGUE, [] { HasReachedNewLeague = true; });
    oldXP = User::Current->xp;
    oldLevel = User::Current->level;
    UpdateServerStats(place);
    newXP = User::Current->xp;
    newLevel = User::Current->level;
}

void RaceResults::UpdateServerStats(int place) {
    nlohmann::ordered_json fields;
    {
        // The race's cards, coins, experience and league points are one change; the statistics go apart.
        const GoodsChanges::Together oneChange;
        RaceWorld::LocalCharacter()->Weapon->BurnSkillCards();
        if (HasGoldenFleece()) SettleGoldenFleece(place);
        fields = GameBalance::UpdatePostRaceStats(place);
    }
    // The achievements' data joins the same fields, so a single request carries both.
    Achievements::AddRemoteData(fields);
    RestAPI::UserUpdate(
        fields, [](const std::string&) { Log::Info("Post race stats updated"); }, ReportUpdateError);
}

void RaceResults::OnReachedPodium(int place) {
    placeFinished = place;
    SetLabel("Text_Place", GetPlaceString(place));
    if (IsOnlineRace()) {
        // AddReward looks at the place only for coins, so the one passed with experience and
        // league points has no effect.
        AddReward("XP", GameBalance::XPForRacePlace(place), kLastPlace);
        AddReward("LeaguePoints", GameBalance::GetLeagePointsForRacePlace(place), kLastPlace);
        if (place == kLastPlace) {
            // Last place has no prize, but starting from 0 coins lets the Golden Fleece penalty
            // appear as a negative row. Without the skill the amount stays 0 and no row is made.
            AddReward(kCoins, 0, place);
        } else if (const auto prize = GameBalance::GetRewardForStanding(place)) {
            for (const RewardGift& gift : prize->Gifts) AddReward(gift.ItemID, gift.Amount, place);
        }
    }
    ShowResults(place);
}

std::string RaceResults::GetPlaceString(int place) {
    // Places 0 to 3 map to the terms race_place_1 to race_place_4; any other place gives an empty
    // text.
    return place >= 0 && place <= kLastPlace ? L::T(fmt::format("race_place_{}", place + 1)) : "";
}

void RaceResults::AddReward(const std::string& reward, int value, int place) {
    // A prize of 50 coins with a skill reward of 20 becomes one row of 70. A total of 0 gets no
    // row.
    if (reward == kCoins && HasGoldenFleece()) value += GoldenFleeceCoins(place);
    const Ref<SceneObject> row =
        value != 0 ? AssetPool::GetInto("Reward_" + reward, rewardsGrid->GetObject()) : nullptr;
    if (!row) return;
    L::SetText(Part<Label>(row, "Value"), std::to_string(value));
    rewards.push_back(row->GetComponent<CanvasGroup>());
    // The row starts invisible and is faded in by GiveRewards.
    rewards.back()->alpha = 0;
}

void RaceResults::ShowResults(int place) {
    // Offline there are no rewards or popups to wait for, so nothing later would unlock the
    // buttons.
    if (!IsOnlineRace()) ShowButtons(true);
    GetObject()->SetActive(true);
    Tween::Sequence().Target(this).Append(Pop(GetTransform(), 0.4f)).OnComplete([this, place] {
        if (!IsOnlineRace()) return;
        AnimateLevelProgress();
        GiveRewards(place);
    });
}

void RaceResults::AnimateLevelProgress() {
    const auto show = [this](float xp) {
        oldXP = static_cast<int>(std::lround(xp));
        // Once the running experience reaches the old level's upper bound, the bar jumps straight
        // to the new level, even if several were gained. With a bound of 300, a run from 280 to
        // 350 restarts from empty at 300.
        if (oldXP >= GameBalance::GetXPForLevelAdditive(oldLevel)) oldLevel = newLevel;
        ShowProgress(oldXP, oldLevel);
    };
    Tween::Number(static_cast<float>(oldXP), static_cast<float>(newXP), kLevelBarSeconds, show)
        .Delay(kSecondsToLevelBar)
        .Target(this);
}

void RaceResults::GiveRewards(int place) {
    // The interval gives the sequence a length even without rows, so it still completes and moves
    // on. With rows, they all appear together at 1.5 seconds and finish at 2.1.
    const Tween reveal = Tween::Sequence().Target(this).AppendInterval(kShortestRewardsSeconds);
    for (const auto& row : rewards) {
        reveal.Insert(kSecondsToRewards, Tween::Fade(row, 1, kPopSeconds));
        reveal.Insert(kSecondsToRewards, Pop(row->GetTransform(), 1.7f));
    }
    reveal.OnComplete(Bind(&RaceResults::OnRewardsShown));

    // These events go out while the reveal is still running, so a quest or achievement they
    // complete is queued before OnRewardsShown opens the popups.
    if (place == 0) UserEvent::Emit(UserEvent::ON_FIRST_PLACE);
    UserEvent::Emit(UserEvent::ON_FINISHED_RACE);
    // The update at the finish line left before those two were counted.
    Achievements::SyncRemote();
}

void RaceResults::OnRewardsShown() {
    if (Globals::AUTOPLAY) return GoHome();
    // League and level go to the back of the queue, behind the quests and achievements collected
    // so far, with the level last.
    if (HasReachedNewLeague) progressNotifications.push("league");
    if (HasLeveledUp) progressNotifications.push("level");
    ProcessProgressNotifications();
}

void RaceResults::ProcessProgressNotifications() {
    if (progressNotifications.empty()) return ShowButtons(true);
    On<RaceEvent>(RaceEvent::PROGRESS_NOTIF_HIDDEN, [this] {
        // Each popup that closes brings up the next, and the buttons unlock only when one closes
        // on an empty queue. SHOW_NEXT_PROGRESS_SCREEN moves the queue on too, but never unlocks
        // them.
        if (!ShowNextProgressNotification()) ShowButtons(true);
    });
    On<RaceEvent>(RaceEvent::SHOW_NEXT_PROGRESS_SCREEN, [this] { ShowNextProgressNotification(); });
    ShowNextProgressNotification();
}

bool RaceResults::ShowNextProgressNotification() {
    if (progressNotifications.empty()) return false;
    // The entry is copied before the pop, which destroys the one in the queue.
    const Value entry = progressNotifications.front();
    progressNotifications.pop();
    ViewManager::Show(PopupFor(entry), entry);
    return true;
}

void RaceResults::OnButton_Share() {
    Analytics::SendActionEvent(AnalyticsGlobals::RaceShare);
    const std::filesystem::path picture = Files::DataFolder() / "screenshot.png";
    try {
        Window::SaveScreenshot(picture);
    } catch (const std::runtime_error& error) {
        // Without a picture there is nothing to share, so the sheet isn't opened and no
        // notification appears.
        return Log::Info(error.what());
    }
    const auto folder =
        platform::ShareSheet::Open(L::T("share_screenshot_text") + "\n " + Developer::StoreURL(), picture);
    Notifications::Show(Helpers::Replace(L::T("share_done"), "{folder}", folder.string()));
}

void RaceResults::CheckAutoPlay() {
    const auto leave = [] {
        // The view is checked when the timer fires, not when it starts, since the player may have
        // left the race screen within those two seconds.
        if (ViewManager::CurrentViewName() == "Race") GoHome();
    };
    Timer::Wait(kAutoPlaySeconds, leave)->Tag("AutoPlayCheck")->Start();
}

} // namespace Trevalon
