#pragma once

#include "engine/scene/Component.h"
#include "game/core/events/IGameEvent.h"

namespace Trevalon {

class LobbyView;

/// Talks a new player through the first lobby: the rivals, the cards, a free pack, drawing one. It stands in for the
/// lobby's timers, so nothing happens until the player has read on. The lobby carries it while in `TutorialMode`.
class LobbyTutorial : public Component, public IGameEvent {
private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnLocalPlayerJoined();
    void OnPlayerJoined();
    void SkillTutorial();
    void TapCards();
    void CardTapped();
    void ReadyForRace();
    void StartRace();

    Ref<LobbyView> view;
};

} // namespace Trevalon
