#pragma once

#include "game/shell/ui/BaseView.h"

namespace Trevalon {

/// The logo that hides the first seconds of the start-up. It is not known to the ViewManager.
class LogoView : public BaseView {
public:
    static inline bool IsVisible = false;

    /// It hides itself.
    static void Show();
    /// Emits "LOGO_SCREEN_HIDE".
    static void Hide();

private:
    static inline Ref<SceneObject> s_instance;
};

} // namespace Trevalon
