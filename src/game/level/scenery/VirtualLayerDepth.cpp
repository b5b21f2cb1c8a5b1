/*
 * On start, passes its object and VirtualLayer to the sort order helper, then moves the sprites to
 * the named sorting layer if one is set.
 */
#include "game/level/scenery/VirtualLayerDepth.h"

#include "engine/reflect/Reflect.h"
#include "game/core/ExtensionMethods.h"

namespace Trevalon {

REFLECT(VirtualLayerDepth, Component)
    .Field("VirtualLayer", &VirtualLayerDepth::VirtualLayer)
    .Field("MoveToLayer", &VirtualLayerDepth::MoveToLayer);

void VirtualLayerDepth::OnStart() {
    ExtensionMethods::UpdateSpriteSortOrder(GetObject(), VirtualLayer);
    if (!MoveToLayer.empty()) ExtensionMethods::UpdateSpriteLayer(GetObject(), MoveToLayer);
}

} // namespace Trevalon
