#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <string>
#include <variant>

namespace platform {

/// The client of the service that charts play: design events, progression and flows of currency.
class DesignEventClient : public engine::Component {
public:
    static constexpr auto kRecord = "design-events";

    enum class Progression { Undefined, Start, Complete, Fail };
    enum class Flow { Undefined, Source, Sink };
    using Amount = std::variant<int, float>;

    static void DesignEvent(const std::string& id, std::optional<Amount> value = {});
    static void ErrorEvent(const std::string& severity, const std::string& message);
    static void ProgressionEvent(Progression status, const std::string& firstLevel, const std::string& secondLevel);
    static void ResourceEvent(Flow flow, const std::string& currency, int amount, const std::string& itemType,
                              const std::string& itemID);
};

/// Adds to that client's record what the game does not report itself: when the player leaves and comes back.
class SpecialEventReporter : public engine::Component {
private:
    void OnApplicationPause(bool paused) override;
};

} // namespace platform
