#pragma once

#include <functional>
#include <string>

#include "game/core/Prelude.h"
#include "game/core/timing/TimerTask.h"

namespace Trevalon {

/// Receives the credits that were earned on an offer wall.
using CreditsCallback = std::function<void(int)>;

/// The game's side of one ad network's client.
class AdVendor {
public:
    /// A vendor of this priority is never picked as a ready one.
    static constexpr int kSwitchedOff = -1;

    virtual ~AdVendor() = default;

    /// An interstitial. True when one was shown.
    virtual bool ShowAd(const Value& options) = 0;
    /// A rewarded video. Exactly one of the two callbacks runs.
    virtual void ShowIncentivizedAd(Action OnComplete, Action OnCancel) = 0;
    virtual void ShowOfferWall(CreditsCallback OnComplete) = 0;
    /// Whether a rewarded video is ready.
    virtual bool IsAvailable() const = 0;
    virtual bool isOfferWallAvailable() const = 0;

    AdVendor& SetPriority(int priority);
    int GetPriority() const { return m_priority; }

protected:
    /// The Lua global of that name, or else the deployment's key.
    static std::string ReadKey(const char* luaGlobal, const char* setting);
    static std::string PlayerId();

    void BeginVideo(Action OnComplete, Action OnCancel);
    /// Ends the video in whichever way `rewardGranted` says. A second call does nothing.
    void CloseVideo();

    void BeginOfferWall(CreditsCallback OnComplete);
    void CloseOfferWall();

    bool rewardGranted = false;
    int awardCredits = 0;

private:
    int m_priority = 1;
    Action OnRewardedVideoComplete;
    Action OnRewardedVideoFailed;
    CreditsCallback OnOfferWallCompleted;
};

} // namespace Trevalon
