#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "game/core/Prelude.h"

namespace Trevalon {

/// JSON as the backend and the player's files have it.
class JsonText {
public:
    using Json = nlohmann::ordered_json;

    /// Plain ASCII. Bytes that are no UTF-8 become replacement characters.
    static std::string Write(const Json& json);
    /// For a text that is no JSON the result `is_discarded`, and `error` says why without quoting any of it.
    static Json Read(const std::string& text, std::string* error = nullptr);
    /// The same for a text of parts that a reader can do without one by one, such as the data bundles of the version
    /// exchange: a value nested too deeply spoils only the part that holds it, the value `partDepth` containers down
    /// (1 for a member of the whole), which then reads as null. `spoiled` counts such parts.
    static Json ReadParts(const std::string& text, int partDepth, int* spoiled = nullptr);
    /// A string's content, nothing for null, and anything else as it is written.
    static std::string Plain(const Json& value);
    /// The same of an object's member; nothing when there is no such member, or no object.
    static std::string Member(const Json& object, const char* key);
    /// With passwords, secrets and tokens blanked out.
    static std::string ForLog(Json json);

    /// A table without keyed entries becomes an array, unless it is empty. What JSON cannot hold becomes null.
    static Json FromValue(const Value& value);
};

} // namespace Trevalon
