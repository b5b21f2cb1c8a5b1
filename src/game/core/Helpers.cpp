/*
 * Collects helpers for text, validation, random choice, curves and file listings. The validators
 * are built from small character tests that IsDotted applies to each piece between dots. The
 * folder listings share SortedEntries, so their order is the same on each run, and
 * GetPrefabsInFolder builds on GetFiles. Letter case and letter tests work on ASCII alone and do
 * not depend on the locale.
 */
#include "game/core/Helpers.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <ranges>

#include "engine/app/Device.h"
#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/app/Resources.h"

namespace Trevalon {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemplateExtension = ".lua";

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNameCharacter(char c) {
    return IsLetter(c) || IsDigit(c) || c == '-' || c == '_';
}

/// Addresses may hold the letters of any script, whose UTF-8 bytes all lie beyond ASCII.
bool IsHostCharacter(char c) {
    // Where char is signed, bytes beyond ASCII are negative, so without the cast this comparison
    // would never hold.
    return IsNameCharacter(c) || static_cast<unsigned char>(c) >= 0x80;
}

bool IsMailboxCharacter(char c) {
    return IsHostCharacter(c) || std::string_view("!#$%&'*+/=?^`{|}~").find(c) != std::string_view::npos;
}

/// Whether the text is pieces joined by dots, each of one to `longest` allowed characters.
bool IsDotted(std::string_view text, bool (*isAllowed)(char), size_t longest = std::string_view::npos) {
    // An empty text has no pieces and would pass all_of, so it is refused first. A leading,
    // trailing or doubled dot leaves an empty piece, which fails.
    return !text.empty() && std::ranges::all_of(text | std::views::split('.'), [&](const auto& piece) {
        return !piece.empty() && piece.size() <= longest && std::ranges::all_of(piece, isAllowed);
    });
}

bool IsMailHost(std::string_view host) {
    // Three dots between groups of one to three digits pass as a numeric address. Anything else
    // needs a top level of two to four ASCII letters.
    if (std::ranges::count(host, '.') == 3 && IsDotted(host, IsDigit, 3)) return true;
    const size_t lastDot = host.rfind('.');
    if (lastDot == std::string_view::npos) return false;
    const std::string_view topLevel = host.substr(lastDot + 1);
    return topLevel.size() >= 2 && IsDotted(topLevel, IsLetter, 4) && IsDotted(host, IsHostCharacter);
}

std::vector<fs::directory_entry> SortedEntries(const fs::path& folder) {
    // The iterator throws when the folder is missing or unreadable, and so do GetFiles and
    // GetFolders.
    std::vector<fs::directory_entry> entries(fs::directory_iterator(folder), {});
    // Directory iteration has no specified order.
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace

std::string Helpers::KFormat(int input) {
    // Widened first, since the lowest int has no positive counterpart in 32 bits.
    const int64_t size = std::abs(int64_t{input});
    if (size < 1000) return std::to_string(input);

    const bool inMillions = size >= 1'000'000;
    // Counts tenths of the unit and cuts off the rest: 12345 / 100 is 123, shown as "12.3K", and
    // 999999 becomes "999.9K", not "1M". A zero tenth is left out, so -2000 gives "-2K".
    const int64_t tenths = size / (inMillions ? 100'000 : 100);
    const std::string fraction = tenths % 10 == 0 ? "" : fmt::format(".{}", tenths % 10);
    return fmt::format("{}{}{}{}", input < 0 ? "-" : "", tenths / 10, fraction, inMillions ? 'M' : 'K');
}

std::string Helpers::IntToRoman(int v) {
    constexpr const char* kNumerals[] = {"I", "II", "III", "IV"};
    // Numbers outside 1 to 4 all give "XX".
    return v >= 1 && v <= std::ssize(kNumerals) ? kNumerals[v - 1] : "XX";
}

std::string Helpers::UppercaseFirst(std::string_view s) {
    return s.empty() ? std::string() : ToUpper(s.substr(0, 1)) + ToLower(s.substr(1));
}

std::string Helpers::BuildString(const std::vector<Value>& items) {
    std::string text;
    for (const Value& item : items) {
        if (!item.IsNil()) text += item.ToText();
    }
    return text;
}

std::string Helpers::Format(std::string_view text, const std::vector<Value>& items) {
    std::string result;
    for (const char *at = text.data(), *end = at + text.size(); at != end; ++at) {
        if (*at == '{') {
            size_t index = 0;
            const auto [after, error] = std::from_chars(at + 1, end, index);
            // With two items, "{1}" is replaced, while "{2}", "{x}" and an unclosed "{1" stay as
            // written. The test against `end` must come before `after` is read.
            if (error == std::errc() && after != end && *after == '}' && index < items.size()) {
                result += BuildString({items[index]});
                // Stops on the closing brace, which the loop's own step then skips. Inserted text
                // is not searched for placeholders.
                at = after;
                continue;
            }
        }
        result += *at;
    }
    return result;
}

std::string Helpers::Replace(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` would match at 0 forever, so it leaves the text as it is. Replacements are
    // not searched again: "aa" to "a" turns "aaa" into "aa".
    for (size_t at; !what.empty() && (at = text.find(what)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

std::string Helpers::ToLower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return result;
}

std::string Helpers::ToUpper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    }
    return result;
}

bool Helpers::IsValidUsername(std::string_view username) {
    return username.size() >= 2 && IsLetter(username.front()) && std::ranges::all_of(username, IsNameCharacter);
}

bool Helpers::IsValidEMail(std::string_view email) {
    const size_t at = email.find('@');
    // The split is at the first '@', so a second one falls into the host, where no test allows it.
    return at != std::string_view::npos && IsDotted(email.substr(0, at), IsMailboxCharacter) && IsMailHost(email.substr(at + 1));
}

int Helpers::WeightedRandomIndex(const std::vector<float>& weights) {
    // Weights {1, 3} and a draw of 0.5 give a target of 2. The running sum is 1, then 4, so index
    // 1 is chosen.
    const float target = std::accumulate(weights.begin(), weights.end(), 0.f) * Random::Value();
    float sum = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
        sum += weights[i];
        if (sum >= target) return i;
    }
    // An empty list ends here, so the caller must check for one before using the index.
    return 0;
}

Vec3 Helpers::GetQBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    // Outside 0 to 1 the curve stays at its end points. Halfway, the three points weigh 0.25, 0.5
    // and 0.25.
    const float u = Clamp01(t);
    return (1 - u) * (1 - u) * p0 + 2 * u * (1 - u) * p1 + u * u * p2;
}

std::string Helpers::ShortPlatformHash() {
    // Tested first, so the editor gives "ED" whichever phone platform is set.
    if (Device::IsEditor()) return "ED";
    return Device::Platform() == PhonePlatform::Android ? "AN" : "IO";
}

std::string Helpers::OpenFileSync(const fs::path& path) {
    std::error_code error;
    // A missing file gives an empty text without a log entry, while a folder or a failed read is
    // logged. The caller sees the same empty text in each case.
    if (!fs::exists(path, error)) return {};
    const auto text = fs::is_regular_file(path, error) ? Files::Read(path) : std::nullopt;
    if (!text) Log::Info("Could not read " + path.string());
    return text.value_or("");
}

std::vector<std::string> Helpers::GetFiles(const fs::path& path, std::string_view filterExtension) {
    std::vector<std::string> names;
    for (const auto& entry : SortedEntries(path)) {
        const fs::path file = entry.path().filename();
        if (!entry.is_regular_file() || file.string().find(".meta") != std::string::npos) continue;
        // The filter includes the dot, as in ".lua", but the names returned have lost their last
        // extension.
        if (filterExtension.empty() || file.extension() == filterExtension) names.push_back(file.stem());
    }
    return names;
}

std::vector<std::string> Helpers::GetFolders(const fs::path& path) {
    std::vector<std::string> names;
    for (const auto& entry : SortedEntries(path)) {
        const std::string name = entry.path().filename();
        // Any dot rules a folder out, be it hidden or named like "v1.2".
        if (entry.is_directory() && name.find('.') == std::string::npos) names.push_back(name);
    }
    return names;
}

std::optional<std::vector<fs::path>> Helpers::GetPrefabsInFolder(const fs::path& folder) {
    // Tells a missing folder, which gives no list, from one without templates, which gives an
    // empty list.
    if (!fs::is_directory(folder)) return std::nullopt;
    std::vector<fs::path> files;
    // Appending keeps a name such as "a.b" whole, where replace_extension would make it "a.lua".
    for (const std::string& name : GetFiles(folder, kTemplateExtension)) files.push_back((folder / name).concat(kTemplateExtension));
    return files;
}

fs::path Helpers::GetResourcesPath(std::string_view path) {
    // The path must be relative, since joining an absolute one discards the content folder.
    return Resources::ContentFolder() / path;
}

void Helpers::GetResourcesListInFolder(std::vector<std::string>& list, std::string_view path, std::string_view extension) {
    list.clear();
    // Joining an empty path adds a closing separator if there is none, so "Icons" and "Icons/" ask
    // for the same folder.
    const std::string folder = (fs::path(path) / "").string();
    for (const std::string& name : Resources::All(folder)) {
        if (name.ends_with(extension)) list.push_back(fs::path(name).stem());
    }
}

} // namespace Trevalon
