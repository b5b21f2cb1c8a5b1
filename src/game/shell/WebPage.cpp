/*
 * Asks the device to open an address and, only if that succeeds, shows a localized toast
 * containing it.
 */
#include "game/shell/WebPage.h"

#include "engine/app/Device.h"
#include "game/core/Helpers.h"
#include "game/core/localization/L.h"
#include "game/social/Notifications.h"

namespace Trevalon {

void WebPage::Open(const std::string& url) {
    if (!Device::OpenUrl(url)) return;
    Notifications::Show(Helpers::Replace(L::T("web_page_opened"), "{address}", url));
}

} // namespace Trevalon
