#include "server/api/HttpLimits.h"

#include <fmt/format.h>

#include "server/SettingsSection.h"

namespace server {
namespace {

/// Beyond these a figure is surely a typo, and some would overflow a count or a clock.
constexpr int kMostConnections = 1'000'000;
constexpr double kLeastSeconds = 0.01;
constexpr double kMostSeconds = 24 * 60 * 60;
constexpr int kMostHeaderLines = 100'000;
constexpr int kMostRequests = 1'000'000'000;
/// The shortest head that the game sends is about 200 bytes.
constexpr size_t kLeastHeaderBytes = 256;
constexpr size_t kMostBytes = size_t{1} << 32;

} // namespace

HttpLimits HttpLimits::Load(const std::filesystem::path& contentFolder) {
    const SettingsSection section(contentFolder, "httpLimits");
    HttpLimits limits;
    section.Read("connections", limits.connections, 1, kMostConnections);
    section.Read("connectionsPerAddress", limits.connectionsPerAddress, 1, kMostConnections);
    section.Read("requestSeconds", limits.requestSeconds, kLeastSeconds, kMostSeconds);
    section.Read("replySeconds", limits.replySeconds, kLeastSeconds, kMostSeconds);
    section.Read("requestsPerConnection", limits.requestsPerConnection, 1, kMostRequests);
    section.Read("idleSeconds", limits.idleSeconds, kLeastSeconds, kMostSeconds);
    section.Read("headerLines", limits.headerLines, 1, kMostHeaderLines);
    section.Read("headerBytes", limits.headerBytes, kLeastHeaderBytes, kMostBytes);
    section.Read("pathBytes", limits.pathBytes, 1, kMostBytes);
    section.Read("bodyBytes", limits.bodyBytes, 0, kMostBytes);
    section.Read("bufferedBytes", limits.bufferedBytes, 1, kMostBytes);
    // Otherwise no request as large as the limits allow could ever be taken whole.
    if (limits.bufferedBytes < limits.headerBytes + limits.bodyBytes)
        section.Refuse(fmt::format("bufferedBytes ({}) must hold a whole request, headerBytes and bodyBytes ({})",
                                   limits.bufferedBytes, limits.headerBytes + limits.bodyBytes));
    return limits;
}

} // namespace server
