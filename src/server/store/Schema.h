#pragma once

#include <span>

namespace server {

/// The scripts that build the database. Its schema version is the number of them that it has run, so a change to the
/// tables is a new script at the end, never an edit.
std::span<const char* const> SchemaSteps();

/// Queries that each give a row where a value is one that the server never writes, such as a profile that a changed
/// byte has left as no JSON, or a hash that is no longer hexadecimal: SQLite's own check does not look inside values.
std::span<const char* const> UnreadableRows();

} // namespace server
