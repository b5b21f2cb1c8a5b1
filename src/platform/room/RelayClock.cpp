#include "platform/room/RelayClock.h"

#include <algorithm>

namespace platform {
namespace {
constexpr size_t kRoundTripsKept = 5;
}

void RelayClock::AddSample(double sentAt, double relayTime, double receivedAt) {
    // The relay read its clock at some moment of the trip, which bounds the offset from both sides. The quickest trip
    // gives the best guess; slower ones still show when the clocks have drifted or one was pushed ahead.
    const double lowest = relayTime - receivedAt;
    const double highest = relayTime - sentAt;
    const double roundTrip = receivedAt - sentAt;
    if (roundTrip < m_bestRoundTrip) {
        m_bestRoundTrip = roundTrip;
        m_offset = (lowest + highest) / 2;
    }
    m_offset = std::min(std::max(m_offset, lowest), highest);

    m_roundTrips.push_back(roundTrip);
    if (m_roundTrips.size() > kRoundTripsKept) m_roundTrips.pop_front();
}

double RelayClock::At(double localTime) const { return m_latest = std::max(m_latest, localTime + m_offset); }

double RelayClock::RoundTripSeconds() const { return IsSet() ? std::ranges::min(m_roundTrips) : 0; }

} // namespace platform
