#pragma once

#include <span>

namespace server {

/// The scripts that build the database. Its schema version is the number of them that it has run, so a change to the
/// tables is a new script at the end, never an edit.
std::span<const char* const> SchemaSteps();

/// A query that gives a row for each value that SQLite keeps whole but the server could not read, such as a profile
/// that a changed byte has left as no JSON: SQLite's own check does not look inside values.
const char* UnreadableRows();

} // namespace server
