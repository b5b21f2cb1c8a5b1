#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/core/events/IGameEvent.h"

namespace engine {
class Image;
class Label;
class RectTransform;
} // namespace engine
namespace platform {
class NetworkView;
}

namespace Trevalon {

class SkillCard;
struct LobbyEvent;

/// One seat of the lobby: the name, level, pet and cards of the racer in it, or a sign that it waits for one.
class LobbyPlayerView : public Component, public IGameEvent {
public:
    /// The seated racer; none while the seat is empty.
    Ref<platform::NetworkView> photonView;
    /// All that shows only for a racer.
    Ref<RectTransform> playerInfo;
    Ref<Label> username;
    Ref<Label> level;
    Ref<Image> petIcon;
    /// The racer's figure takes its world position and its local scale.
    Ref<Transform> playerPosition;
    /// Optional.
    Ref<Image> WaitingAnim;
    int viewIndex = 0;

    /// The room property that lists a racer's cards: their ids joined by commas, or "_0" for none.
    static std::string CardsKey(int viewID) { return std::to_string(viewID) + "_cards"; }

    void SetData(Ref<platform::NetworkView> view, const std::string& name, int racerLevel, const std::string& pet);
    void ClearData();
    void SetLoadingState(bool enabled);
    /// An empty or unknown id leaves its place hidden.
    void SetCards(const std::string& cards) { UpdateCards(cards); }
    void ShowCardInfo(int idx) const;
    void Destroy();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { UnsubscribeAll(); }

    void LobbyEvent_RoomProprties(const LobbyEvent& e);
    void UpdateCards(const std::string& cards);
    void HideCards();
    void HideCard(size_t i);
    void SetCard(size_t i, const std::string& cardId);

    std::vector<Ref<Image>> skillIcons;
    /// Beside each icon its card, or null.
    std::vector<std::shared_ptr<SkillCard>> skillCards;
};

} // namespace Trevalon
