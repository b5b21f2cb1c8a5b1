#pragma once

#include "game/shell/ui/ModalView.h"

namespace Trevalon {

/// Offers a player who is short of diamonds a video, or the store.
class NotEnoughDiamondsView : public ModalView {
private:
    void OnShow(const Value& data) override;
    void OnFree();
    void OnPurchase();
};

} // namespace Trevalon
