#pragma once

#include "engine/scene/Component.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Marks a trigger volume for authoring tools. It does nothing in the game.
class DrawTrigger : public Component {};

} // namespace Trevalon
