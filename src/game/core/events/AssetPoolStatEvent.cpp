/*
 * Registers the asset pool's event and emits it through one static payload that is refilled each
 * time.
 */
#include "game/core/events/AssetPoolStatEvent.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT(AssetPoolStatEvent, GameEvent)
    .StaticField("READ", &AssetPoolStatEvent::READ)
    .StaticField("RECYCLE", &AssetPoolStatEvent::RECYCLE)
    .Field("errorCode", &AssetPoolStatEvent::errorCode);

void AssetPoolStatEvent::Emit(std::string_view type, Value sender, ErrorCode errorCode) {
    // A handler that wants the payload later must copy it, as the next emission overwrites these
    // fields.
    static AssetPoolStatEvent shared;
    shared.type = type;
    shared.sender = SenderOrClass(std::move(sender), TypeOf<AssetPoolStatEvent>());
    shared.errorCode = errorCode;
    GameEvent::Emit(shared);
}

} // namespace Trevalon
