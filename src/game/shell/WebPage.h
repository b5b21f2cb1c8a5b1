#pragma once

#include <string>

namespace Trevalon {

/// Opens one of the game's pages in the player's browser, and says so in a toast: a desktop may have no browser to
/// show it, and the game itself shows nothing else.
class WebPage {
public:
    /// An address that is not a web page opens nothing and is not announced.
    static void Open(const std::string& url);
};

} // namespace Trevalon
