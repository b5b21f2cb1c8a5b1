#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Holds a component's place in a template that is still being authored.
class PlaceholderScript : public Component {};

} // namespace Trevalon
