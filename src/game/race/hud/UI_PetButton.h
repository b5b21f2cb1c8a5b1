#pragma once

#include "game/race/hud/HudButton.h"

namespace Trevalon {

struct PlayerEvent;

/// Calls the pet. It is on the screen only while the star bar is full.
class UI_PetButton : public HudButton {
public:
    /// The tutorial holds the button back with this until its lesson.
    static inline bool BUTTON_DISABLED = false;

    Ref<Image> petButtonIcon;

    void OnButton_Pet();

private:
    void OnViewShow() override;
    void OnStarBarUpdated(const PlayerEvent& e);
    void SetVisible(bool visible);

    bool m_isVisible = false;
};

} // namespace Trevalon
