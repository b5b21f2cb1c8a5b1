#include "game/backend/JsonText.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/reflect/Value.h"
#include "protocol/ReplyLimits.h"

namespace Trevalon {
namespace {

using Json = JsonText::Json;

constexpr std::string_view kCredentialKeys[] = {"password",     "client_secret", "clientSecret",
                                                "access_token", "fbAccessToken", "token"};
/// Copying and writing recurse, so a reply must not be able to exhaust the stack. The server refuses to hand out
/// anything deeper.
constexpr int kMaxDepth = protocol::kMaxReplyNesting;

void BlankCredentials(Json& json) {
    if (!json.is_structured()) return;
    for (auto& entry : json.items()) {
        if (std::ranges::count(kCredentialKeys, entry.key())) entry.value() = "";
        BlankCredentials(entry.value());
    }
}

Json FromTable(const Table& table) {
    const bool isList = table.entries.empty() && !table.items.empty();
    Json json = isList ? Json::array() : Json::object();
    for (const auto& [key, item] : table.Pairs()) {
        (isList ? json.emplace_back() : json[key.ToText()]) = JsonText::FromValue(item);
    }
    return json;
}

} // namespace

std::string JsonText::Write(const Json& json) { return json.dump(-1, ' ', true, Json::error_handler_t::replace); }

Json JsonText::Read(const std::string& text, std::string* error) {
    // Read without exceptions, since a text that is no JSON is common enough, such as a log that was never saved: the
    // first exception that the game throws has the tables for unwinding read in, a third of a megabyte of its program
    // that nothing else needs. Only a reader that wants to know why reads a broken text again, to be told.
    bool isTooDeep = false;
    Json json = Json::parse(
        text,
        [&](int depth, Json::parse_event_t, Json&) {
            if (depth > kMaxDepth) isTooDeep = true;
            return !isTooDeep;
        },
        /*allow_exceptions=*/false);
    if (isTooDeep) {
        if (error) *error = "JSON is nested too deeply";
        return Json(Json::value_t::discarded);
    }
    if (json.is_discarded() && error) {
        try {
            json = Json::parse(text);
        } catch (const std::exception& failure) {
            const std::string_view reason = failure.what();
            *error = reason.substr(0, reason.find("; last read"));
        }
    }
    return json;
}

Json JsonText::ReadParts(const std::string& text, int partDepth, int* spoiled) {
    using enum Json::parse_event_t;
    bool isSpoiling = false;
    int count = 0;
    // What lies too deep is never built. Its part is emptied as it ends, since the parser would leave gaps in it.
    const auto prune = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth > kMaxDepth) {
            isSpoiling = true;
            return false;
        }
        if ((event == object_end || event == array_end) && depth == partDepth && std::exchange(isSpoiling, false)) {
            parsed = nullptr;
            ++count;
        }
        return true;
    };
    Json json = Json::parse(text, prune, /*allow_exceptions=*/false);
    if (spoiled) *spoiled = count;
    return json;
}

std::string JsonText::Plain(const Json& value) {
    if (value.is_null()) return {};
    return value.is_string() ? value.get<std::string>() : Write(value);
}

std::string JsonText::Member(const Json& object, const char* key) {
    return object.contains(key) ? Plain(object[key]) : std::string();
}

std::string JsonText::ForLog(Json json) {
    BlankCredentials(json);
    return Write(json);
}

Json JsonText::FromValue(const Value& value) {
    switch (value.GetKind()) {
        case Value::Kind::Bool: return value.ToBool();
        case Value::Kind::Short:
        case Value::Kind::Int: return value.As<std::int64_t>();
        case Value::Kind::Float:
        case Value::Kind::Double: return value.Number();
        case Value::Kind::Text: return value.Text();
        case Value::Kind::Table: return FromTable(value.GetTable());
        default: return nullptr;
    }
}

} // namespace Trevalon
