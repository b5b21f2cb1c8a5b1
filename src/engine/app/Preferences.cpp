/*
 * Keeps the preferences as one JSON object in memory, loaded on first use and written back a while
 * after a change. Setters and deletions go through ValuesToChange, which sets saveTime; the hook
 * at the end of a frame saves once that time has come, and pause and quit save at once. While
 * saveTime is empty nothing is pending, and Save returns without writing.
 */
#include "engine/app/Preferences.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/app/Files.h"
#include "engine/app/Loop.h"
#include "engine/app/Time.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr double kSaveDelaySeconds = 2;

std::optional<double> saveTime;

std::filesystem::path File() { return Files::DataFolder() / "preferences.json"; }

Json Load() {
    const auto text = Files::Read(File());
    if (!text) return Json::object();
    // With exceptions turned off, broken text gives a discarded value, which is no object and so
    // takes the path below.
    Json stored = Json::parse(*text, nullptr, false);
    if (stored.is_object()) return stored;
    Files::SetAside(File());
    return Json::object();
}

Json& Values() {
    static Json values = Load();
    return values;
}

Json& ValuesToChange() {
    // Only the first change sets the time, so steady changes cannot put the save off. Changes at
    // 10 s and 11.5 s are both written at the first frame end from 12 s on.
    if (!saveTime) saveTime = Time::Now() + kSaveDelaySeconds;
    return Values();
}

// The kind must match exactly: a stored integer 3 makes GetFloat give the fallback, not 3.0.
template <class T>
T Get(std::string_view key, bool (Json::*isOfKind)() const noexcept, T fallback) {
    const auto found = Values().find(key);
    return found != Values().end() && ((*found).*isOfKind)() ? found->get<T>() : fallback;
}

void SaveWhenDue() {
    if (saveTime && Time::Now() >= *saveTime) Preferences::Save();
}

const LoopHook hooks[] = {
    {Phase::FrameEnd, &SaveWhenDue}, {Phase::Pause, &Preferences::Save}, {Phase::Quit, &Preferences::Save}};

} // namespace

int Preferences::GetInt(std::string_view key, int fallback) { return Get(key, &Json::is_number_integer, fallback); }
float Preferences::GetFloat(std::string_view key, float fallback) { return Get(key, &Json::is_number_float, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Get(key, &Json::is_string, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) { ValuesToChange()[key] = value; }
void Preferences::SetFloat(std::string_view key, float value) { ValuesToChange()[key] = value; }
void Preferences::SetString(std::string_view key, std::string_view value) { ValuesToChange()[key] = value; }
bool Preferences::HasKey(std::string_view key) { return Values().contains(key); }
void Preferences::DeleteKey(std::string_view key) { ValuesToChange().erase(std::string(key)); }
void Preferences::DeleteAll() { ValuesToChange().clear(); }

void Preferences::Save() {
    if (!saveTime) return;
    saveTime.reset();
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw
    // instead.
    Files::Write(File(), Values().dump(1, ' ', false, Json::error_handler_t::replace), Files::Access::OwnerOnly);
}

} // namespace engine
