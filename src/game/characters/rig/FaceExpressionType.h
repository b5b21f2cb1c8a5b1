/*
 * Names the moods that a face model can have sprites for.
 */
#pragma once

namespace Trevalon {

enum class FaceExpressionType { HAPPY, EVIL, DEAD, IDLE, CONFIDENT };

} // namespace Trevalon
