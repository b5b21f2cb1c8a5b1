#pragma once

#include "game/shell/ui/BaseView.h"

namespace Trevalon {

/// Passes the space key, and taps that hit no UI at all, to `OnClickAnywhere` of the screen on its object.
class ViewTapCatcher : public Component {
private:
    static bool IsTouchOverUI();

    void OnCreate() override { view = GetComponent<BaseView>(); }
    void OnUpdate() override;

    Ref<BaseView> view;
};

} // namespace Trevalon
