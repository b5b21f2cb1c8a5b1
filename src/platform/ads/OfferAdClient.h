#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ads/HouseAd.h"

namespace platform {

/// A named spot for the content of `OfferAdClient`. Showing uses the content up, so ask for more afterwards.
class AdPlacement : public std::enable_shared_from_this<AdPlacement> {
public:
    AdPlacement(std::string name, HouseAd::Kind kind) : m_name(std::move(name)), m_kind(kind) {}

    const std::string& Name() const { return m_name; }
    bool IsContentAvailable() const { return m_hasContent; }

    void RequestContent();
    /// Does nothing without content.
    void ShowContent();

private:
    std::string m_name;
    HouseAd::Kind m_kind;
    bool m_hasContent = false;
};

/// Stands in for the client of the network that serves the first offer wall. It reaches no outside service, and its
/// wall reports no credits: they go to the game's backend.
class OfferAdClient {
public:
    using PlacementEvent = std::function<void(const AdPlacement&)>;

    /// All must be set.
    struct Events {
        std::function<void()> connected, connectionFailed;
        PlacementEvent requestSucceeded, requestFailed, contentShown, contentDismissed, videoStarted, videoCompleted;
        /// What the network's own server would tell the backend.
        std::function<void(int credits)> creditOnBackend;
    };

    /// Switched off, connecting fails; or requests succeed without content.
    static inline bool isReachable = true;
    static inline bool hasContent = true;

    static void SetEvents(Events events);
    static void Connect(const std::string& clientKey);
    static bool IsConnected();
    /// Requests fail until there is one.
    static void SetUserId(std::string id);
};

} // namespace platform
