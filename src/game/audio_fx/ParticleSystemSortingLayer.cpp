#include "engine/reflect/Reflect.h"
#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// A mark that effect templates may carry. It has no behaviour, and no code asks for it.
class ParticleSystemSortingLayer : public Component {};

REFLECT(ParticleSystemSortingLayer, Component);

} // namespace Trevalon
