#pragma once

#include <string>
#include <string_view>

namespace Trevalon {

/// Turns what happens to the local racer into GameNotification's messages, lines and icons.
class GameNotificationMap {
public:
    /// Subscribes for the life of the process. Later calls do nothing.
    static void Init();
    /// The icon of a ward or steal event; empty for any other.
    static std::string SkillEventToStatusIcon(std::string_view type);

private:
    static inline bool IsInitialized = false;
};

} // namespace Trevalon
