#pragma once

#include <string>
#include <vector>

#include "game/shell/ui/ModalView.h"

namespace engine {
class GridLayout;
} // namespace engine

namespace Trevalon {

class SmallCardView;

/// Deals the cards of a freshly opened pack onto the screen. Its show data is the list of their ids.
class CardPackView : public ModalView {
public:
    Ref<GridLayout> grid;

    void OnButton_Done();

private:
    void OnShow(const Value& data) override;
    void OnHide() override;
    void PopulateDeck();
    float GetSpacing() const;
    void AnimateDeck();
    void Deal(Ref<SmallCardView> card, float lift);
    void OnDealt();
    void ClearDeck();

    std::vector<Ref<SmallCardView>> cards;
    std::vector<std::string> cardIds;
    bool animationOver = false;
    Tween m_deal;
};

} // namespace Trevalon
