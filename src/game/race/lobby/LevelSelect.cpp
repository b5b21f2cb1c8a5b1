/*
 * Runs the vote for the world to race in. Each vote is a room property under the racer's view id,
 * written by CastUpVote for players and bots alike, and GetVoteWinner counts them over the racers
 * in RaceWorld. Show and Hide switch the panel and its subscriptions.
 */
#include "game/race/lobby/LevelSelect.h"

#include <map>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Label.h"
#include "game/core/events/LobbyEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/level/LevelGenerator.h"
#include "game/level/RaceWorld.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomService.h"

namespace Trevalon {
namespace {

using platform::RoomService;

constexpr int kLevelWithEveryWorld = 120;

// View id 7 gives "7_vote". Writing and reading both go through here, so the key cannot differ
// between them.
std::string VoteKey(int viewID) { return std::to_string(viewID) + "_vote"; }

} // namespace

REFLECT(LevelSelect, Component);

void LevelSelect::Show() {
    const Ref<SceneObject> panel = instance->GetObject();
    // Drops the handlers of an earlier Show, so that calling it again does not double them.
    GameEvent::UnsubscribeAll(instance);
    GameEvent::On<LobbyEvent>(instance, LobbyEvent::LOCAL_PLAYER_JOINED, [panel] {
        if (IsVisible) panel->SetActive(true);
    });
    GameEvent::On<UIEvent>(instance, UIEvent::VIEW_SHOWING, [panel](const UIEvent& e) {
        if (e.viewName == "Lobby") panel->SetActive(false);
    });
    panel->SetActive(true);
    IsVisible = true;
    L::SetText(panel->FindDescendant("Text_LevelSelect")->GetComponent<Label>(), L::T("world_vote"));
}

void LevelSelect::Hide() {
    // Cleared before the null test, so the flag is right even when there is no panel.
    IsVisible = false;
    if (!instance) return;
    instance->GetObject()->SetActive(false);
    GameEvent::UnsubscribeAll(instance);
}

void LevelSelect::CastUpVote(int viewID, int theme) { RoomService::SetRoomProperties(Table{{VoteKey(viewID), theme}}); }

void LevelSelect::BotCastUpVote(int viewID) {
    CastUpVote(viewID, static_cast<int>(LevelGenerator::GetRandomSupportedTheme(kLevelWithEveryWorld)));
}

bool LevelSelect::HasVoted(int viewID) { return !RoomService::RoomProperty(VoteKey(viewID)).IsNil(); }

// Gives nothing both for a missing vote and for a number that is none of these three worlds,
// whereas HasVoted accepts any value that is not nil.
std::optional<LevelTheme> LevelSelect::VoteOf(int viewID, const Table& roomProperties) {
    for (const LevelTheme world : {LevelTheme::JUNGLE, LevelTheme::EGYPT, LevelTheme::SNOW}) {
        if (roomProperties[VoteKey(viewID)] == Value(static_cast<int>(world))) return world;
    }
    return std::nullopt;
}

// Counts in one pass over a single copy of the properties. Without any valid vote the world is
// drawn at random.
LevelTheme LevelSelect::GetVoteWinner() {
    const Table properties = RoomService::RoomProperties();
    std::map<LevelTheme, int> tally;
    std::optional<LevelTheme> winner;
    for (const auto& racer : RaceWorld::Players) {
        const auto vote = racer ? VoteOf(racer->ViewId(), properties) : std::nullopt;
        if (!vote) continue;
        const int best = winner ? tally[*winner] : 0;
        // A world must exceed the leader's count, so in a tie the one that got there first stays
        // ahead: after JUNGLE, EGYPT it is JUNGLE, and one more EGYPT makes it 2 against 1.
        if (++tally[*vote] > best) winner = vote;
    }
    return winner ? *winner : LevelGenerator::GetRandomSupportedTheme(kLevelWithEveryWorld);
}

} // namespace Trevalon
