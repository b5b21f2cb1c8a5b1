/*
 * Implements the ways of counting, each as a set of event handlers that Subscribe installs.
 * Handlers during a race gather a count or a time, and those at the finish or the results turn it
 * into progress through AddProgress or Fill. Subscribe also resets the counts, or reads them back
 * from the quest's parameters where they must last longer than the trigger. Resets at the start of
 * a race use On instead of OnCounted, so they happen in practice races too.
 */
#include "game/quests/daily/QuestTriggers.h"

#include <algorithm>
#include <map>

#include "game/characters/Character.h"
#include "game/core/events/RaceEvent.h"
#include "game/core/events/UserEvent.h"
#include "game/level/RaceWorld.h"
#include "game/quests/daily/DailyQuest.h"
#include "game/skills/SkillEvent.h"

namespace Trevalon {
namespace {

// The keys under which the races of each world are saved with the quest. The size of this map also
// sets the overall target of EachWorldTrigger.
const std::map<LevelTheme, std::string> kWorldParameters = {
    {LevelTheme::JUNGLE, "jungle_plays"}, {LevelTheme::EGYPT, "egypt_plays"}, {LevelTheme::SNOW, "snow_plays"}};
constexpr auto kWeaponCountParameter = "numSavedWeapons";

std::string WeaponParameter(int position) { return "weapon" + std::to_string(position); }

bool IsOwnWin(const RaceEvent& finish) {
    return finish.finishIndex == 0 && finish.character && finish.character == RaceWorld::LocalCharacter();
}

} // namespace

void TallyTrigger::Subscribe() {
    if (m_goal != Goal::Total && m_goal != Goal::WinsWithout) quest->IsSingleAttemptQuest = true;
    m_tally = 0;
    On<RaceEvent>(RaceEvent::RACE_STARTED, [this] { m_tally = 0; });
    // Before the report, for the feats that are the results themselves.
    m_feat(*this, m_tally);

    const bool needsWin = m_goal == Goal::InOneWin || m_goal == Goal::WinsWithout;
    // A goal that needs a win gets no report from a lost race; its tally is then dropped at the
    // next start.
    OnCounted<UserEvent>(needsWin ? UserEvent::ON_FIRST_PLACE : UserEvent::ON_FINISHED_RACE,
                         [this](const UserEvent&) { Report(); });
}

void TallyTrigger::Report() {
    // Empties the tally as it reads it, so that a second report can't add the same feats again.
    // The cast drops a fraction: 4.3 gives 4.
    const int count = static_cast<int>(std::exchange(m_tally, 0.f));
    switch (m_goal) {
        case Goal::Total:
        case Goal::HiddenTotal: quest->AddProgress(count); break;
        case Goal::InOneRace:
        case Goal::InOneWin:
            // All or nothing: with a target of 3, two races with 2 feats each bring no progress,
            // while one race with 3 completes the quest.
            if (count >= quest->target) Fill();
            break;
        case Goal::WinsWithout:
            if (count == 0) quest->AddProgress(1);
            break;
    }
}

void OneWorldTrigger::Subscribe() {
    plays = 0;
    OnCounted<RaceEvent>(RaceEvent::GOT_START_RACE_RPC, [this](const RaceEvent& e) { plays = e.theme == m_world; });
    OnCounted<UserEvent>(UserEvent::ON_FINISHED_RACE, [this](const UserEvent&) { quest->AddProgress(plays); });
}

void EachWorldTrigger::Subscribe() {
    // The target is meant per world: 2 races in each of the 3 worlds make 6.
    quest->overrideTarget = static_cast<int>(kWorldParameters.size()) * quest->target;
    if (const int restored = CountedRaces(); restored > 0) quest->overrideProgress = restored;

    OnCounted<RaceEvent>(RaceEvent::GOT_START_RACE_RPC, [this](const RaceEvent& e) { CountRace(e.theme); });
    OnCounted<UserEvent>(UserEvent::ON_FINISHED_RACE, [this](const UserEvent&) {
        quest->overrideProgress = CountedRaces();
        if (quest->overrideProgress >= quest->overrideTarget) Fill();
    });
}

void EachWorldTrigger::CountRace(LevelTheme world) {
    if (!kWorldParameters.contains(world)) return;
    const std::string& key = kWorldParameters.at(world);
    // Stops at the target, so that extra races in one world can't stand in for another. With a
    // target of 2, five races in the jungle count as 2 of the 6.
    quest->SaveParam(key, std::min(quest->LoadParam<int>(key) + 1, quest->target));
}

int EachWorldTrigger::CountedRaces() const {
    int races = 0;
    for (const auto& [world, key] : kWorldParameters) races += quest->LoadParam<int>(key);
    return races;
}

void DifferentWeaponsTrigger::Subscribe() {
    // Reads back the weapons saved earlier, so that they don't count as new after another
    // registration.
    weapons.clear();
    for (int i = 0; i < quest->LoadParam<int>(kWeaponCountParameter); ++i)
        weapons.push_back(quest->LoadParam<std::string>(WeaponParameter(i)));
    newWeapons = 0;

    On<RaceEvent>(RaceEvent::RACE_STARTED, [this] { newWeapons = 0; });
    OnCounted<SkillEvent>(SkillEvent::ON_WEAPON_HITS_PLAYER, [this](const SkillEvent& e) { CountHit(e); });
    OnCounted<UserEvent>(UserEvent::ON_FINISHED_RACE, [this](const UserEvent&) { quest->AddProgress(newWeapons); });
}

void DifferentWeaponsTrigger::CountHit(const SkillEvent& hit) {
    const bool hitsRival = hit.caster == Character::LocalPlayer && hit.target != Character::LocalPlayer;
    if (!hitsRival || std::ranges::count(weapons, hit.weapon) > 0) return;
    const int position = static_cast<int>(weapons.size());
    weapons.push_back(hit.weapon);
    // Positions start at 0: with two weapons saved, the next goes to "weapon2" and the count
    // becomes 3. The name is saved before the count, so the count never covers a position that has
    // no name yet.
    quest->SaveParam(WeaponParameter(position), hit.weapon);
    quest->SaveParam(kWeaponCountParameter, position + 1);
    ++newWeapons;
}

void FastWinTrigger::Subscribe() {
    quest->IsSingleAttemptQuest = true;
    OnCounted<RaceEvent>(RaceEvent::PLAYER_FINISHED_TIME, [this](const RaceEvent& e) {
        // The limit itself still counts: with a target of 60, a win in 60.0 seconds is enough and
        // one in 60.1 is not.
        if (IsOwnWin(e) && e.time <= static_cast<float>(quest->target)) Fill();
    });
}

void ClearWinTrigger::Subscribe() {
    quest->IsSingleAttemptQuest = true;
    localPlayerFinishTime.reset();
    On<RaceEvent>(RaceEvent::RACE_STARTED, [this] { localPlayerFinishTime.reset(); });
    OnCounted<RaceEvent>(RaceEvent::PLAYER_FINISHED_TIME, [this](const RaceEvent& e) { OnFinish(e); });
}

void ClearWinTrigger::OnFinish(const RaceEvent& finish) {
    if (IsOwnWin(finish)) localPlayerFinishTime = finish.time;
    // Without an own win there is no time to compare with. The winner's own finish stops here as
    // well, having just set it.
    if (!localPlayerFinishTime || finish.finishIndex == 0) return;
    // With a target of 5 and a win at 50.0, a rival at 54.0 is too close, but the next one at 55.5
    // completes the quest.
    if (finish.time - *localPlayerFinishTime < static_cast<float>(quest->target)) return;
    Fill();
    // The results may have gone through their popups by now.
    RaceEvent::Emit(RaceEvent::SHOW_NEXT_PROGRESS_SCREEN);
}

} // namespace Trevalon
