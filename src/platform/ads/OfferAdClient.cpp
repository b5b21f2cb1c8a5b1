/*
 * Answers connection and content requests from two switches and shows content as a HouseAd card,
 * whose reports it translates into its own events. Connect and RequestContent queue their answers,
 * and the connection is checked only when those run, so a request made right after Connect already
 * sees its result.
 */
#include "platform/ads/OfferAdClient.h"

#include "engine/reflect/Reflect.h"

namespace platform {
namespace {

OfferAdClient::Events events;
std::string userId;
bool isConnected = false;

} // namespace

REFLECT(OfferAdClient).StaticField("hasContent", &OfferAdClient::hasContent);

void AdPlacement::RequestContent() {
    // The captured pointer keeps the placement alive until the answer; shared_from_this throws
    // unless a shared_ptr owns the placement.
    HouseAd::Report([self = shared_from_this()] {
        const bool isServed = isConnected && !userId.empty();
        self->m_hasContent = isServed && OfferAdClient::hasContent;
        (isServed ? events.requestSucceeded : events.requestFailed)(*self);
    });
}

void AdPlacement::ShowContent() {
    // The content is used up even when hasContent has been switched off since, and then no event
    // follows.
    if (!std::exchange(m_hasContent, false) || !OfferAdClient::hasContent) return;
    const auto self = shared_from_this();
    const auto opened = [self] {
        events.contentShown(*self);
        if (self->m_kind == HouseAd::Kind::Video) events.videoStarted(*self);
    };
    const auto earned = [self](int credits) {
        if (self->m_kind == HouseAd::Kind::Video) events.videoCompleted(*self);
        if (self->m_kind == HouseAd::Kind::OfferWall) events.creditOnBackend(credits);
    };
    HouseAd::Show(m_kind, {opened, earned, [self] { events.contentDismissed(*self); }});
}

void OfferAdClient::SetEvents(Events handlers) { events = std::move(handlers); }

void OfferAdClient::Connect(const std::string& clientKey) {
    HouseAd::Report([hasKey = !clientKey.empty()] {
        isConnected = hasKey && isReachable;
        isConnected ? events.connected() : events.connectionFailed();
    });
}

bool OfferAdClient::IsConnected() { return isConnected; }

void OfferAdClient::SetUserId(std::string id) { userId = std::move(id); }

} // namespace platform
