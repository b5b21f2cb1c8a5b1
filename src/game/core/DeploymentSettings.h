#pragma once

#include "protocol/Settings.h"

namespace Trevalon {

/// The endpoints, links, vendor keys and scramble table of data/Settings.json, read at the first call.
/// Throws when the file is missing or malformed.
const protocol::Settings& DeploymentSettings();

/// Points every endpoint at the one server that this run talks to. Call it before the game starts.
void UseServer(const std::string& url);

} // namespace Trevalon
