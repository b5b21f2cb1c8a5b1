/*
 * Builds the strings that the store's labels show, with pictures written as sprite tags inside the
 * text.
 */
#include "game/screens/ShopText.h"

#include <fmt/format.h>
#include <cmath>
#include <locale>

#include "engine/render/RichText.h"
#include "game/core/Helpers.h"
#include "game/core/localization/L.h"
#include "game/economy/ledger/Store.h"
#include "game/shell/Globals.h"

namespace Trevalon {

std::string ShopText::Icon(int index) { return fmt::format("<sprite=\"icons\" index={}>", index); }

std::string ShopText::CurrencyIcon(std::string_view currencyID) {
    return Icon(currencyID == "coins" ? kCoin : kDiamond) + " ";
}

std::string ShopText::Bulleted(std::string_view text, int icon) { return Helpers::Replace(text, "--", Icon(icon)); }

std::string ShopText::Balance(const std::string& currencyID) {
    return Globals::IsOnline ? std::to_string(Store::GetItemBalance(currencyID)) : L::T("user_status_offline");
}

std::string ShopText::UpperCase(std::string_view text) {
    // Built once, on the first call. The constructor throws if the platform has no locale of this
    // name.
    static const std::locale unicode("C.UTF-8");
    // Works on whole characters, since changing single bytes would break letters that take several
    // in UTF-8.
    std::u32string characters = RichText::FromUtf8(text);
    for (char32_t& character : characters) character = std::toupper(static_cast<wchar_t>(character), unicode);
    return RichText::ToUtf8(characters);
}

// Rounding comes before formatting: 0.125 becomes 13 hundredths and so "0.13", where formatting
// alone would give "0.12".
std::string ShopText::TwoDecimals(float value) { return fmt::format("{:.2f}", std::round(value * 100) / 100); }

} // namespace Trevalon
