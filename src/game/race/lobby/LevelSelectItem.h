#pragma once

#include "engine/scene/Component.h"
#include "game/core/LevelTheme.h"
#include "game/core/events/IGameEvent.h"

namespace engine {
class Label;
}

namespace Trevalon {

/// The button of one world in the lobby's vote.
class LevelSelectItem : public Component, public IGameEvent {
public:
    LevelTheme Theme = LevelTheme::JUNGLE;
    Ref<Label> VoteCount;
    /// Shows while the local racer's vote is this world.
    Ref<SceneObject> chosenMark;

private:
    void OnCreate() override;
    void Vote() const;
    void CountVotes(const Table& roomProperties);
};

} // namespace Trevalon
