/*
 * Forwards a view's questions and calls to `RoomSession` and `RoomService`; only fixed ids are
 * checked and stored here.
 */
#include "platform/room/NetworkView.h"

#include "engine/reflect/Reflect.h"
#include "platform/room/RoomService.h"
#include "platform/room/RoomSession.h"

namespace platform {

REFLECT(NetworkView, engine::Component);

void NetworkView::SetFixedViewId(int viewId) {
    // 0 is refused because it marks a view that is not networked, and the upper bound itself is
    // excluded too.
    if (viewId < 1 || viewId >= protocol::room::kViewIdsPerActor) throw std::out_of_range("Not a fixed view's id");
    m_viewId = viewId;
    RoomSession::Get().AddFixedView(*this);
}

bool NetworkView::IsMine() const { return RoomSession::Get().Controls(*this); }

std::optional<RoomPlayer> NetworkView::Owner() const { return RoomService::FindPlayer(m_ownerActor); }

void NetworkView::Call(std::string_view method, CallTarget target, const std::vector<engine::Value>& arguments) {
    RoomSession::Get().SendCall(*this, method, target, arguments);
}

} // namespace platform
