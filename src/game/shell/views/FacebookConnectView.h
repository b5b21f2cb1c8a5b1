#pragma once

#include "game/core/events/ClientEvent.h"
#include "game/shell/ui/ModalView.h"

namespace Trevalon {

/// Offers to link the account to Facebook. The game reloads once it is linked.
class FacebookConnectView : public ModalView {
public:
    void OnButton_Connect();
    void OnViewShow() override;

private:
    void SubscribeEvents() override;
    void OnLinked(const ClientEvent& e);
};

} // namespace Trevalon
