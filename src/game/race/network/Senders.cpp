/*
 * Checks a call's sender by actor number against the room's current master or the view's owner;
 * while there is no master, SentByMaster refuses everyone.
 */
#include "game/race/network/Senders.h"

#include "platform/room/NetworkView.h"
#include "platform/room/RoomService.h"

namespace Trevalon {

bool SentByMaster(const platform::MessageInfo& info) {
    const auto master = platform::RoomService::Master();
    return master && master->actorNumber == info.sender;
}

bool SentByController(const platform::NetworkView& view, const platform::MessageInfo& info) {
    return view.OwnerActorNumber() == 0 ? SentByMaster(info) : view.OwnerActorNumber() == info.sender;
}

} // namespace Trevalon
