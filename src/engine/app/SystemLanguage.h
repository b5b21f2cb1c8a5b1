#pragma once

#include <string>

namespace engine {

/// The English name of the language that the machine is set to, such as "German"; "Unknown" for a rare one.
std::string SystemLanguage();

} // namespace engine
