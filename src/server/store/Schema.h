#pragma once

#include <span>

namespace server {

/// The scripts that build the database. Its schema version is the number of them that it has run, so a change to the
/// tables is a new script at the end, never an edit.
std::span<const char* const> SchemaSteps();

} // namespace server
