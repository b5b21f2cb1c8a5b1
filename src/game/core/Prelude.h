#pragma once

#include "engine/reflect/Object.h"

namespace engine {
class Component;
class SceneObject;
class Template;
class Transform;
class Value;
} // namespace engine

/// The game names the engine's types without qualification.
namespace Trevalon {
using namespace engine;
} // namespace Trevalon
