#pragma once

#include <string>

namespace Trevalon {

/// Connects the game to the push service, whose app id the scripts give in "ONE_SIGNAL_APP_ID". A notification that the
/// player opens goes to the Lua function "PushNotificationsHandler", which can answer with the three actions below.
class PushNotificationsProvider {
public:
    /// Once, after the login. Without an app id, push stays off for this run.
    static void Init();

    /// Pays when the player presses the button of a dialog.
    static void RewardCurrency(const std::string& currencyID, int amount);
    static void EnterRace();
    /// The lobby settles the kind of race by itself, so the password goes unused.
    static void EnterRaceChallenge(const std::string& password);

private:
    static inline bool isInitialized = false;
};

} // namespace Trevalon
