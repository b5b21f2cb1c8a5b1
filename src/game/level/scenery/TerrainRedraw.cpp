/*
 * Calls Rebuild once, as the component starts, on the PathTerrain of the same object.
 */
#include "game/level/scenery/TerrainRedraw.h"

#include "engine/physics/PathTerrain.h"
#include "engine/reflect/Reflect.h"

namespace Trevalon {

REFLECT(TerrainRedraw, Component);

void TerrainRedraw::OnStart() { GetComponent<PathTerrain>()->Rebuild(); }

} // namespace Trevalon
