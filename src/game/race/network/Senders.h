#pragma once

namespace platform {
class NetworkView;
struct MessageInfo;
} // namespace platform

namespace Trevalon {

/// Any peer can send any call, so a receiver asks these who is entitled to it.
bool SentByMaster(const platform::MessageInfo& info);
/// By the view's owner, or by the master when the view belongs to the room.
bool SentByController(const platform::NetworkView& view, const platform::MessageInfo& info);

} // namespace Trevalon
