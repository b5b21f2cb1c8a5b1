#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/core/LevelTheme.h"
#include "game/core/Prelude.h"

namespace engine {
class Table;
}

namespace Trevalon {

/// The lobby's vote on the world. A racer's vote is a room property, so every client sees them all.
class LevelSelect : public Component {
public:
    /// Whether this room has a vote. The panel itself appears once the local racer has joined.
    static inline bool IsVisible = false;

    static void Show();
    static void Hide();

    /// Replaces that racer's earlier vote.
    static void CastUpVote(int viewID, int theme);
    static void BotCastUpVote(int viewID);
    static bool HasVoted(int viewID);
    /// None as well for a value that is no world.
    static std::optional<LevelTheme> VoteOf(int viewID, const Table& roomProperties);
    /// A tie goes to the world that reached the count first, in racer order. Without votes it is any world.
    static LevelTheme GetVoteWinner();

private:
    void OnEnable() override { instance = this; }

    static inline Ref<LevelSelect> instance;
};

} // namespace Trevalon
