/*
 * Hands each report to the services in `supportedServices`, one after another. The public methods
 * differ just in the service call that they wrap in a lambda, while ToEveryService tests the
 * switch and walks the list.
 */
#include "game/ads_analytics/Analytics.h"

namespace Trevalon {

namespace {

// Runs `report` before it returns and does not keep it, which is why the lambdas below may capture
// their arguments by reference.
template <class Report>
void ToEveryService(const Report& report) {
    // Nothing is queued: a report made while the switch is off does not arrive once it is on
    // again.
    if (!Analytics::IsEnabled) return;
    for (const auto& service : Analytics::supportedServices) report(*service);
}

} // namespace

void Analytics::StartSession() {
    ToEveryService([](auto& service) { service.StartSession(); });
}

void Analytics::SendRegisteredEvent() {
    ToEveryService([](auto& service) { service.Registered(); });
}

void Analytics::SetUserID(const std::string& id) {
    ToEveryService([&](auto& service) { service.SetUserID(id); });
}

void Analytics::SendLevelUpEvent(int level) {
    ToEveryService([&](auto& service) { service.LevelUp(level); });
}

void Analytics::SendLeagueUpEvent(int league) {
    ToEveryService([&](auto& service) { service.LeagueUp(league); });
}

void Analytics::SendShowViewEvent(const std::string& view) {
    ToEveryService([&](auto& service) { service.View(view); });
}

void Analytics::SendActionEvent(const std::string& action) {
    ToEveryService([&](auto& service) { service.Action(action); });
}

void Analytics::SendActionEvent(const std::string& category, const std::string& action) {
    ToEveryService([&](auto& service) { service.Action(category, action); });
}

void Analytics::SendRaceEvent(const std::string& key, const std::string& action) {
    ToEveryService([&](auto& service) { service.RaceEvent(key, action); });
}

void Analytics::SendStats(const std::string& key, int value) {
    ToEveryService([&](auto& service) { service.Stats(key, value); });
}

// The int and float versions stay separate all the way to the service, so the argument's type
// picks the overload. A plain double fits both equally well and does not compile; write 1.5f.
void Analytics::SendStats(const std::string& key, float value) {
    ToEveryService([&](auto& service) { service.Stats(key, value); });
}

void Analytics::Resource(const std::string& flowType, const std::string& itemType, const std::string& itemID,
                         int amount, const std::string& resourceCurrency) {
    ToEveryService([&](auto& service) { service.Resource(flowType, itemType, itemID, amount, resourceCurrency); });
}

} // namespace Trevalon
