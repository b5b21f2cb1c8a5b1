#pragma once

#include "game/race/hud/HudButton.h"

namespace Trevalon {

struct PlayerEvent;

/// Shows and fires the local racer's weapon, with the ones that come next beside it.
class UI_WeaponButton : public HudButton {
public:
    /// The tutorial holds the button back with this until its lesson.
    static inline bool BUTTON_DISABLED = false;

    Ref<Image> weaponButtonIcon;
    /// Optional. Each lies in a frame that shows and hides with it.
    Ref<Image> weaponPreview1;
    Ref<Image> weaponPreview2;
    Ref<Image> weaponPreview3;

    void OnButton_Weapon();

private:
    void OnViewAwake() override { rectScale = GetTransform()->LocalScale(); }
    void OnViewShow() override;
    void OnViewHide() override { punchScale.Kill(); }
    void OnViewDestroy() override { weaponButtonIcon = nullptr; }

    void OnWeaponChanged(const PlayerEvent& e);
    void ShowWeapon(const std::string& weapon);
    /// The current weapon comes first, and has no preview.
    void ShowPreviews(const std::vector<std::string>& weapons);

    Vec3 rectScale{1};
    Tween punchScale;
};

} // namespace Trevalon
