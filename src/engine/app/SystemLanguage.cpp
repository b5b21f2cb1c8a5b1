/*
 * Finds the language from the locale variables of the environment: the first that is set is cut
 * down to its language code, which is looked up in a table of names.
 */
#include "engine/app/SystemLanguage.h"

#include <cstdlib>
#include <string_view>
#include <utility>

namespace engine {
namespace {

constexpr std::pair<std::string_view, const char*> kNames[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},    {"be", "Belarusian"},    {"bg", "Bulgarian"}, {"ca", "Catalan"},
    {"cs", "Czech"},     {"da", "Danish"},    {"de", "German"},        {"el", "Greek"},     {"en", "English"},
    {"es", "Spanish"},   {"et", "Estonian"},  {"eu", "Basque"},        {"fi", "Finnish"},   {"fo", "Faroese"},
    {"fr", "French"},    {"he", "Hebrew"},    {"hr", "SerboCroatian"}, {"hu", "Hungarian"}, {"id", "Indonesian"},
    {"is", "Icelandic"}, {"it", "Italian"},   {"ja", "Japanese"},      {"ko", "Korean"},    {"lt", "Lithuanian"},
    {"lv", "Latvian"},   {"nb", "Norwegian"}, {"nl", "Dutch"},         {"pl", "Polish"},    {"pt", "Portuguese"},
    {"ro", "Romanian"},  {"ru", "Russian"},   {"sk", "Slovak"},        {"sl", "Slovenian"}, {"sr", "SerboCroatian"},
    {"sv", "Swedish"},   {"th", "Thai"},      {"tr", "Turkish"},       {"uk", "Ukrainian"}, {"vi", "Vietnamese"},
    {"zh", "Chinese"},   {"C", "English"},    {"POSIX", "English"}};

// The order is the precedence that POSIX gives these variables, and an empty one counts as unset.
// With none set, "C" leads to English through the table.
std::string_view LocaleName() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return "C";
}

} // namespace

std::string SystemLanguage() {
    const std::string_view locale = LocaleName();
    for (const auto& [code, name] : kNames) {
        // "de_DE.UTF-8" is cut at the underscore to "de", and "C.UTF-8" at the dot to "C". A
        // locale with no separator is compared whole.
        if (code == locale.substr(0, locale.find_first_of("_.@"))) return name;
    }
    return "Unknown";
}

} // namespace engine
