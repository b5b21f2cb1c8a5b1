#pragma once

#include "game/shell/ui/ModalView.h"

namespace Trevalon {

/// Warns of a slow connection, and fades away by itself.
class SlowInternetView : public ModalView {
private:
    void OnShow(const Value& data) override;
    Routine HideAfterTime(float time);
};

} // namespace Trevalon
