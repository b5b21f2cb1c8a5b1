#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/room/RoomTypes.h"

namespace platform {

enum class CallTarget {
    /// Runs on the sender too, before the send returns.
    All,
    Others,
    /// Runs on every client, the sender included, where the relay passes it on among the room's other calls, so that
    /// every client meets such calls from different senders in one order (who finished first, say). Alone in the
    /// room or offline it runs at once, like `All`.
    AllInRoomOrder,
};

/// Ties an object to its copies on the other clients of the room. It stands on the root of every template that
/// RoomService instantiates, and knows its id, owner and creation data before any hook of the object runs.
class NetworkView final : public engine::Component {
public:
    /// The same on every client; 0 for a view that is not networked.
    int ViewId() const { return m_viewId; }
    /// For an object that every client makes by itself: gives it an id from 1 to 999 that lasts across rooms.
    void SetFixedViewId(int viewId);

    /// Whether this client controls the object: its own objects and, on the master, the room's. Offline, all of them.
    bool IsMine() const;
    /// 0 for room objects and fixed views.
    int OwnerActorNumber() const { return m_ownerActor; }
    /// Nobody for room objects and fixed views, and once the owner has left.
    std::optional<RoomPlayer> Owner() const;
    /// Empty when the object was made without any.
    const std::vector<engine::Value>& CreationData() const { return m_creationData; }

    /// Calls a method on this object's copies: `view->Call("RaceSort", CallTarget::All, {order})`.
    /// Calls are reliable, ordered across all views, reach inactive objects and are not kept for late joiners.
    /// Outside a room nothing happens. NetworkComponent says which methods can be called and with what.
    void Call(std::string_view method, CallTarget target, const std::vector<engine::Value>& arguments = {});

private:
    friend class RoomSession;

    int m_viewId = 0;
    int m_ownerActor = 0;
    std::vector<engine::Value> m_creationData;
};

} // namespace platform
