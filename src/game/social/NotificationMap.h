#pragma once

#include <map>
#include <string>
#include <vector>

namespace Trevalon {

/// The texts of the progress toasts. Each has several wordings, of which one is drawn.
class NotificationMap {
public:
    /// Empty for an unknown id.
    static std::string GetItem(const std::string& id);

    static std::string CLOSE_TO_NEW_LEVEL() { return GetItem("close_to_new_level"); }
    static std::string LEAGUE_PROMOTION(const std::string& leagueName);
    static std::string LEVEL_UP(const std::string& level);

private:
    static const std::map<std::string, std::vector<std::string>> map;
};

} // namespace Trevalon
