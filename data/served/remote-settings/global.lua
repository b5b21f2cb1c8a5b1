-- Runs on every client after the other served scripts, so a global set here overrides theirs.
-- platform-ANDROID.lua, platform-IOS.lua and user-<account id>.lua in this folder would follow it, in that order.

-- Without an id the game does not start the push service.
ONE_SIGNAL_APP_ID = "trevalon-local"

-- Only every fifth race asks for an interstitial. Each placement of AdsMap can have such a filter; -1 means never.
FILTER_AD_POST_RACE_INTERSTITIAL = 5

GameBoot = GameBoot or {}

-- Called once the first screen is up.
function GameBoot.COMPLETED() end
