#pragma once

#include "game/shell/ui/BaseView.h"

namespace Trevalon {

/// The player's card collection, with a free pack for watching a video.
class CardsView : public BaseView {
public:
    Ref<SceneObject> cardsView;
    Ref<SceneObject> gearView;

    void OnButton_Close() override;
    void OnButton_Free();

private:
    void SubscribeEvents() override;
    void OnShow(const Value& data) override;
    static void ShowShop();
};

} // namespace Trevalon
