#pragma once

#include <string>
#include <string_view>

namespace Trevalon {

/// How the store and its neighbours word prices and descriptions, with pictures in the line.
class ShopText {
public:
    /// The inline pictures 0 to 2 are the gems of the three rarities.
    static constexpr int kBullet = 2;
    static constexpr int kDiamond = 4;
    static constexpr int kCoin = 6;

    static std::string Icon(int index);
    /// A coin for "coins" and a diamond for anything else, with a blank after it.
    static std::string CurrencyIcon(std::string_view currencyID);
    /// Puts that picture in place of every "--".
    static std::string Bulleted(std::string_view text, int icon = kBullet);
    /// "Offline" stands in for a balance that the backend has not confirmed.
    static std::string Balance(const std::string& currencyID);
    /// In any alphabet.
    static std::string UpperCase(std::string_view text);
    /// Halves round away from zero.
    static std::string TwoDecimals(float value);
};

} // namespace Trevalon
