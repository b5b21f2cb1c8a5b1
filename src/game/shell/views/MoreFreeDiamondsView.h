#pragma once

#include "game/shell/ui/ModalView.h"

namespace Trevalon {

/// Offers one more rewarded video after a race.
class MoreFreeDiamondsView : public ModalView {
private:
    void InitGUI() override;
    void OnShow(const Value& data) override;
    void OnBeforeHide() override { DetachAllHandlers(); }
    void WatchMore();
};

} // namespace Trevalon
