#pragma once

#include "game/shell/ui/View.h"

namespace engine {
class Image;
}

namespace Trevalon {

class Character;

/// A race control that slides in from the left. Its icon is grey while the local racer cannot act; that is only a sign,
/// since the racer itself decides what a press does.
class HudButton : public View {
protected:
    /// Puts it off the screen, and keeps the icon's tint current until the hide.
    void StartHidden(Ref<Image> icon);
    static void ShowPressState(Image& icon, const Character& racer);
};

} // namespace Trevalon
