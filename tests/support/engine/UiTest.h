#pragma once

#include <string_view>

#include "engine/app/Math.h"
#include "engine/scene/SceneObject.h"

/// The player's hands, through the real input path. Points are screen points, and every call runs a frame.
namespace support {

void PressAt(engine::Vec2 point);
void MoveTo(engine::Vec2 point);
void ReleaseAt(engine::Vec2 point);
void TapAt(engine::Vec2 point);
/// Fails the test when a tap cannot reach the object.
void Tap(engine::Ref<engine::SceneObject> object);
void TurnWheel(engine::Vec2 point, int notches);

void TypeText(std::string_view text);
/// By its SDL name.
void PressKey(std::string_view name);

} // namespace support
