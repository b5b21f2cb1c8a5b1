#pragma once

#include "game/shell/ui/View.h"

namespace engine {
class Image;
}

namespace Trevalon {

class Character;
struct PlayerEvent;

/// How near the local racer's stars have brought the next ride.
class UI_StarBar : public View {
public:
    Ref<Image> starBar;
    Ref<Image> petIcon;

private:
    void OnViewAwake() override;
    void OnViewShow() override;

    void ShowPetOf(Ref<Character> racer);
    void OnStarBarUpdated(const PlayerEvent& e);

    /// The icon has greeted this filling of the bar.
    bool m_starIconAnimated = false;
    Vec3 petIconScale{0};
};

} // namespace Trevalon
