#pragma once

#include <deque>
#include <limits>

namespace platform {

/// Tells the relay's time from the local one, by what the relay's answers to probes allow.
class RelayClock {
public:
    /// A probe left at `sentAt` and came back at `receivedAt`, both on the local clock, bearing `relayTime`.
    void AddSample(double sentAt, double relayTime, double receivedAt);

    bool IsSet() const { return !m_roundTrips.empty(); }
    /// Never goes back: after a correction downward it stands until it has been caught up with.
    double At(double localTime) const;
    /// The shortest of the last few, since a slow frame makes an answer look late.
    double RoundTripSeconds() const;

private:
    double m_offset = 0;
    double m_bestRoundTrip = std::numeric_limits<double>::infinity();
    std::deque<double> m_roundTrips;
    mutable double m_latest = 0;
};

} // namespace platform
