#pragma once

namespace Trevalon {

/// Which backend the game talks to.
enum class DEPLOYMENT_TYPE { LOCAL, DEVELOPMENT, PRODUCTION, TESTS };

} // namespace Trevalon
