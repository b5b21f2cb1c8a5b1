#pragma once

namespace Trevalon {

/// The world that a level is set in.
enum class LevelTheme { NONE = -1, JUNGLE = 0, EGYPT = 1, SNOW = 2 };

} // namespace Trevalon
