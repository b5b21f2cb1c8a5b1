/*
 * Offers another rewarded video in a modal with two buttons. Accepting closes the modal and emits
 * an ad event, so the video itself is left to whoever listens.
 */
#include "game/shell/views/MoreFreeDiamondsView.h"

#include "engine/reflect/Reflect.h"
#include "game/ads_analytics/AdEvent.h"
#include "game/core/Helpers.h"
#include "game/core/localization/L.h"

namespace Trevalon {

REFLECT(MoreFreeDiamondsView, ModalView);

void MoreFreeDiamondsView::InitGUI() {
    constexpr auto kDiamond = R"(<sprite="icons" index=4>)";
    SetLabel("Text_Body", Helpers::Replace(L::T("watch_more_rewarded_message"), "{diamonds_icon}", kDiamond));
}

void MoreFreeDiamondsView::OnShow(const Value&) {
    SetButtonAction("Button_Free", [this] { WatchMore(); });
    SetButtonAction("Button_No", [this] { Close(); });
}

void MoreFreeDiamondsView::WatchMore() {
    // Closing comes first, so listeners run after the popup has been told to go.
    Close();
    AdEvent::Emit(AdEvent::USER_WATCH_MORE_REWARDED);
}

} // namespace Trevalon
