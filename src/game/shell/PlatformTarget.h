#pragma once

namespace Trevalon {

/// The platform that a build is released for.
enum class PlatformTarget { NONE, IOS, ANDROID, AMAZON };

} // namespace Trevalon
