#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/core/Prelude.h"
#include "game/core/localization/LanguageId.h"

namespace engine {
class Font;
class Label;
} // namespace engine

namespace Trevalon {

class Language;

/// Every text that the player reads is a term, looked up in the current language's pack.
///
/// The packs in data/Localization are copied to the player's folder on the first run and read from there. From then on
/// only the backend replaces them, which it does at the first start after any change to a pack.
class L {
public:
    /// Gives the text for a placeholder's tag, or nothing when the tag is not its own.
    using TagParser = std::function<std::string(const std::string& tag)>;

    static inline LanguageId CurrentLanguage = LanguageId::English;

    /// Loads the packs, once. Until then every lookup gives its term id.
    static void Init();
    static bool IsInitialized();

    /// The term's text; for a missing term `defaultText`; the term id in place of an empty result. Placeholders such
    /// as "{username}" are filled by the tag parsers, and stay when none knows them.
    static std::string T(std::string_view termID, std::string_view defaultText = {});
    static std::string T(std::string_view termID, LanguageId language, std::string_view defaultText = {});

    /// Sets the label's font to the language's, then its text. A missing label is ignored.
    static void SetText(Ref<Label> control, std::string text);
    /// Null for a language without a font of its own.
    static const Font* GetLanguageFont();

    /// An empty name and "Unknown" are ignored; so, with an error in the log, is a name that is no language.
    static void SetLanguage(std::string_view languageID);
    static void SetLanguage(LanguageId language) { CurrentLanguage = language; }
    /// The current language's pack, or null when it is not loaded.
    static const Language* GetLanguage();
    /// The name and version of each pack, in the order of the index.
    static std::vector<std::pair<std::string, int>> GetVersions();

    /// Parsers are asked in the order of adding. A context that has a parser keeps it.
    static void AddTagParser(const std::string& context, TagParser lookup);
    static void RemoveTagParser(const std::string& context);
    /// The tag itself when no parser knows it.
    static std::string LookupTag(const std::string& tag);

    /// Replaces loaded packs with those of the backend: an array of objects with "language" and "source".
    /// A malformed one is logged and leaves the old pack in place.
    static void LanguagesFromJSON(const nlohmann::ordered_json& packs);

    /// For editing packs. These set the text whether or not the term exists, in one pack or in all.
    static void AddTerm(LanguageId language, const std::string& termID, std::string_view text);
    static void AddTerm(const std::string& termID, std::string_view text = {});
    static void RemoveTerm(const std::string& termID);
    /// Pairs the lists by position; terms without a text are left out.
    static void LoadLanguageData(LanguageId language, const std::vector<std::string>& termIDs,
                                 const std::vector<std::string>& texts);
    /// Writes packs to their files, but not the index.
    static void SyncLocal();
    static void SyncLocal(const Language& language);
    static void DeleteLanguage(LanguageId language);
    static std::filesystem::path LanguagePath(std::string_view name);

private:
    friend class Language;

    static void LoadPacks();
    static void WritePack(LanguageId language, const std::string& json);
    static void WriteIndex();
};

} // namespace Trevalon
