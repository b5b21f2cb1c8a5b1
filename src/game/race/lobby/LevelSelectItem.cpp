/*
 * Hands a click on a world's button to LevelSelect as the local racer's vote, and leaves the count
 * and the mark to CountVotes, which runs when the room's properties change.
 */
#include "game/race/lobby/LevelSelectItem.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/events/LobbyEvent.h"
#include "game/core/events/UIEvent.h"
#include "game/level/RaceWorld.h"
#include "game/race/lobby/LevelSelect.h"
#include "platform/room/NetworkView.h"
#include "platform/room/RoomService.h"

namespace Trevalon {

REFLECT(LevelSelectItem, Component)
    .Field("Theme", &LevelSelectItem::Theme)
    .Field("VoteCount", &LevelSelectItem::VoteCount)
    .Field("chosenMark", &LevelSelectItem::chosenMark);

void LevelSelectItem::OnCreate() {
    GetComponent<Button>()->onClick.Add(Bind([this] { Vote(); }));
    // The empty table holds no votes, so the lobby opens with 0 and no mark instead of the numbers
    // of the room before.
    On<UIEvent>(UIEvent::VIEW_SHOWING, [this](const UIEvent& e) {
        if (e.viewName == "Lobby") CountVotes({});
    });
    On<LobbyEvent>(LobbyEvent::ROOM_PROPERTIES_CHANGED,
                   [this] { CountVotes(platform::RoomService::RoomProperties()); });
}

void LevelSelectItem::Vote() const {
    if (RaceWorld::LocalPlayer) LevelSelect::CastUpVote(RaceWorld::LocalPlayer->ViewId(), static_cast<int>(Theme));
}

// Counts afresh, so a changed vote needs no subtraction: votes of JUNGLE, JUNGLE and none show 2
// on the JUNGLE button. A null racer or one without a vote matches no world.
void LevelSelectItem::CountVotes(const Table& roomProperties) {
    const auto votedForThis = [&](const RaceWorld::RacerView& racer) {
        return racer && LevelSelect::VoteOf(racer->ViewId(), roomProperties) == Theme;
    };
    VoteCount->SetText(std::to_string(std::ranges::count_if(RaceWorld::Players, votedForThis)));
    chosenMark->SetActive(votedForThis(RaceWorld::LocalPlayer));
}

} // namespace Trevalon
