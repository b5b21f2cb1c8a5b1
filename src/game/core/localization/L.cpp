/*
 * Turns term ids into the texts the player reads, using language packs held in memory and stored
 * as JSON files beside an index. Init makes a pack for each language in the index and LoadPacks
 * fills them; T then finds a term in one pack and fills its placeholders through the registered
 * tag parsers. Backend updates are saved at once outside the editor, while term edits stay in
 * memory until SyncLocal writes them. All of this works on one shared list of packs and one of
 * parsers.
 */
#include "game/core/localization/L.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/app/Device.h"
#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "engine/app/Resources.h"
#include "engine/render/Font.h"
#include "engine/ui/Label.h"
#include "game/core/Helpers.h"
#include "game/core/localization/Language.h"
#include "game/shell/DeviceInfo.h"

namespace Trevalon {
namespace {

namespace fs = std::filesystem;
using nlohmann::ordered_json;

constexpr auto kFolder = "Localization";
constexpr auto kIndexFile = "Localization.json";
constexpr auto kLatinAndCyrillicFont = "Fonts/MyriadPro-SemiboldCond SDF";

struct NamedParser {
    std::string context;
    L::TagParser lookup;
};

bool isInitialized = false;
// Keeps the order of the index. FindPack and GetLanguage hand out pointers into this vector, so do
// not hold one across DeleteLanguage.
std::vector<Language> languagePacks;
std::vector<NamedParser> tagParsers;

fs::path SourceFolder() { return Resources::ContentFolder() / kFolder; }

/// The editor reads and writes the shipped packs in place.
fs::path DataFolder() { return Device::IsEditor() ? SourceFolder() : DeviceInfo::PersistentDataPath() / kFolder; }

Language* FindPack(LanguageId language) {
    const auto found = std::ranges::find(languagePacks, language, &Language::ID);
    return found == languagePacks.end() ? nullptr : &*found;
}

/// None for a missing or damaged index.
std::vector<LanguageId> ReadIndex(const fs::path& folder) {
    // With exceptions turned off, text that does not parse gives a discarded value, which is no
    // object and so ends in an empty list.
    const auto index = ordered_json::parse(Helpers::OpenFileSync(folder / kIndexFile), nullptr, false);
    std::vector<LanguageId> languages;
    if (!index.is_object()) return languages;
    for (const auto& entry : index.items()) {
        // Only the keys count here; the versions stored beside them are not read.
        if (const auto language = ParseLanguageId(entry.key())) {
            languages.push_back(*language);
        } else {
            Log::Error("No such language: " + entry.key());
        }
    }
    return languages;
}

/// The index goes last, so that a copy that is cut short is made again at the next start.
void CopyShippedPacks() {
    const auto copy = [](const std::string& file) {
        return Files::Write(DataFolder() / file, Helpers::OpenFileSync(SourceFolder() / file));
    };
    for (const LanguageId language : ReadIndex(SourceFolder())) {
        // The first failed write ends the copy before the index is reached.
        if (!copy(NameOf(language) + ".json")) return;
    }
    copy(kIndexFile);
}

/// A bad pack is logged and changes nothing.
bool TryLoad(Language& pack, const std::string& json) {
    try {
        // Parsing fills a separate object, and `pack` is assigned only after the id check, so a
        // throw on the way leaves it as it was.
        Language loaded = Language::FromJSON(json);
        if (loaded.ID != pack.ID) throw std::invalid_argument("it is the pack of " + NameOf(loaded.ID));
        pack = std::move(loaded);
        return true;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("Bad language pack for {}: {}", NameOf(pack.ID), error.what()));
        return false;
    }
}

/// A damaged copy would leave every text of its language lost for good, so the shipped pack takes its place.
void RestoreShippedPack(Language& pack) {
    const std::string file = NameOf(pack.ID) + ".json";
    const std::string shipped = Helpers::OpenFileSync(SourceFolder() / file);
    // Memory is restored before the file, so the texts are there for this run even if the write
    // fails.
    if (shipped.empty() || !TryLoad(pack, shipped)) return;
    Log::Info("The shipped language pack replaces the damaged " + file);
    Files::Write(DataFolder() / file, shipped);
}

/// The shortest runs of at least one character between braces, within a line.
std::vector<std::string> TagsIn(std::string_view text) {
    std::vector<std::string> tags;
    for (size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
        // Starting at open + 2 demands one character in between: "{a}" closes at 2, while "{}"
        // alone finds no close.
        const size_t close = text.find('}', open + 2);
        // No closing brace from here on means none for a later opening brace either.
        if (close == text.npos) break;
        // A line break before the close drops only this opening brace, and the search goes on
        // right behind it. Without a line break find gives npos, which is larger than any
        // position.
        if (text.find('\n', open) < close) continue;
        tags.emplace_back(text.substr(open + 1, close - open - 1));
        open = close;
    }
    return tags;
}

} // namespace

void L::Init() {
    if (isInitialized) return;
    // An index without a single known language counts as a first run. This has to happen before
    // the next line reads the same index.
    if (!Device::IsEditor() && ReadIndex(DataFolder()).empty()) CopyShippedPacks();
    for (const LanguageId language : ReadIndex(DataFolder())) languagePacks.emplace_back(language);
    if (languagePacks.empty()) Log::Info("Configuration localziation is not available");
    LoadPacks();
    isInitialized = true;
}

bool L::IsInitialized() { return isInitialized; }

void L::LoadPacks() {
    for (Language& pack : languagePacks) {
        const std::string json = Helpers::OpenFileSync(LanguagePath(NameOf(pack.ID)));
        if (json.empty()) return Log::Error("No language file: " + NameOf(pack.ID));
        // In the editor both folders are the same, so there is no second copy to restore from.
        if (!TryLoad(pack, json) && !Device::IsEditor()) RestoreShippedPack(pack);
    }
    // Written after loading, so that the index takes its versions from the packs themselves.
    WriteIndex();
}

std::string L::T(std::string_view termID, std::string_view defaultText) {
    return T(termID, CurrentLanguage, defaultText);
}

std::string L::T(std::string_view termID, LanguageId language, std::string_view defaultText) {
    const Language* pack = FindPack(language);
    // Without the pack `defaultText` is not used either.
    if (!pack) return std::string(termID);

    std::string text = pack->FindText(std::string(termID), defaultText);
    // The tags are collected before any is filled, so braces inside a value add no tags of their
    // own. With "You have {coins}" and a parser that answers "5" for "coins", the result is "You
    // have 5".
    for (const std::string& tag : TagsIn(text)) {
        const std::string value = LookupTag(tag);
        if (value != tag) text = Helpers::Replace(text, "{" + tag + "}", value);
    }
    return text;
}

void L::SetText(Ref<Label> control, std::string text) {
    if (!control) return;
    control->SetFont(GetLanguageFont());
    control->SetText(std::move(text));
}

const Font* L::GetLanguageFont() {
    // Follows the current language, even for a text that T fetched in another one.
    const bool hasFont = CurrentLanguage == LanguageId::English || CurrentLanguage == LanguageId::Bulgarian;
    return hasFont ? Font::Load(kLatinAndCyrillicFont) : nullptr;
}

void L::SetLanguage(std::string_view languageID) {
    if (languageID.empty()) return;
    const auto language = ParseLanguageId(languageID);
    if (!language) return Log::Error(fmt::format("No such language: {}", languageID));
    // Whether the language has a loaded pack is not checked; without one, T gives term ids.
    if (language != LanguageId::Unknown) CurrentLanguage = *language;
}

const Language* L::GetLanguage() { return FindPack(CurrentLanguage); }

std::vector<std::pair<std::string, int>> L::GetVersions() {
    std::vector<std::pair<std::string, int>> versions;
    for (const Language& pack : languagePacks) versions.emplace_back(NameOf(pack.ID), pack.version);
    return versions;
}

void L::AddTagParser(const std::string& context, TagParser lookup) {
    // To replace a parser, remove its context first.
    if (std::ranges::count(tagParsers, context, &NamedParser::context) == 0)
        tagParsers.push_back({context, std::move(lookup)});
}

void L::RemoveTagParser(const std::string& context) {
    std::erase_if(tagParsers, [&](const NamedParser& parser) { return parser.context == context; });
}

std::string L::LookupTag(const std::string& tag) {
    // A copy, since a parser may add or remove parsers.
    for (const NamedParser& parser : std::vector(tagParsers)) {
        // Calling an empty std::function throws, hence the test.
        const std::string value = parser.lookup ? parser.lookup(tag) : std::string();
        // An empty answer and the tag itself both pass the question to the next parser, so a
        // parser cannot fill a placeholder with nothing.
        if (!value.empty() && value != tag) return value;
    }
    return tag;
}

void L::LanguagesFromJSON(const ordered_json& packs) {
    for (const auto& update : packs) {
        // For anything but an object contains is false, so value, which would throw there, is not
        // reached. A missing language reads as null and fails the string test.
        if (!update.contains("source") || !update.value("language", ordered_json()).is_string()) {
            Log::Error("A language update lacks its language or its source");
            continue;
        }
        const auto language = ParseLanguageId(update["language"].get<std::string>());
        // Stays null for an unknown language or one without a loaded pack, and the update is then
        // passed over.
        Language* pack = language ? FindPack(*language) : nullptr;
        const std::string json = update["source"].dump();
        // The editor's files are the source, which a backend's copy must not overwrite.
        if (pack && TryLoad(*pack, json) && !Device::IsEditor()) pack->Save(json);
    }
}

void L::AddTerm(LanguageId language, const std::string& termID, std::string_view text) {
    // Overwrites an existing term, unlike Language::AddTerm.
    if (Language* pack = FindPack(language)) pack->UpdateTerm(termID, text);
}

void L::AddTerm(const std::string& termID, std::string_view text) {
    for (Language& pack : languagePacks) pack.UpdateTerm(termID, text);
}

void L::RemoveTerm(const std::string& termID) {
    for (Language& pack : languagePacks) pack.RemoveTerm(termID);
}

void L::LoadLanguageData(LanguageId language, const std::vector<std::string>& termIDs,
                         const std::vector<std::string>& texts) {
    if (termIDs.size() != texts.size()) Log::Info("Terms and Strings are out of sync for : " + NameOf(language));
    // With three ids and two texts, the first two pairs are set.
    for (size_t i = 0; i < std::min(termIDs.size(), texts.size()); ++i) AddTerm(language, termIDs[i], texts[i]);
}

void L::SyncLocal() {
    for (const Language& pack : languagePacks) SyncLocal(pack);
}

void L::SyncLocal(const Language& language) { WritePack(language.ID, language.ToJSON()); }

void L::DeleteLanguage(LanguageId language) {
    fs::path file = LanguagePath(NameOf(language));
    // The result is false when there was no file. concat changes `file` itself, turning a name
    // ending in ".json" into one ending in ".json.meta".
    if (fs::remove(file)) fs::remove(file.concat(".meta"));
    // Has to come before WriteIndex, which lists the packs that are still loaded.
    std::erase_if(languagePacks, [&](const Language& pack) { return pack.ID == language; });
    WriteIndex();
}

fs::path L::LanguagePath(std::string_view name) { return DataFolder() / fmt::format("{}.json", name); }

void L::WritePack(LanguageId language, const std::string& json) { Files::Write(LanguagePath(NameOf(language)), json); }

void L::WriteIndex() {
    // An ordered object keeps the order of the packs, which the next Init takes over.
    auto index = ordered_json::object();
    for (const auto& [name, version] : GetVersions()) index[name] = version;
    Files::Write(DataFolder() / kIndexFile, index.dump() + "\n");
}

} // namespace Trevalon
