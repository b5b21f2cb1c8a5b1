/*
 * Ties the language members to their stored names through one reflection table, which both
 * functions consult, one for each direction. A new language needs an entry there as well as in the
 * enum.
 */
#include "game/core/localization/LanguageId.h"

#include "engine/reflect/Reflect.h"

namespace Trevalon {

using enum LanguageId;

// Each text repeats its member's spelling. Changing a text changes what NameOf gives, and so which
// stored names still match.
REFLECT_ENUM(LanguageId, {"Afrikaans", Afrikaans}, {"Arabic", Arabic}, {"Basque", Basque}, {"Belarusian", Belarusian}, {"Bulgarian", Bulgarian}, {"Catalan", Catalan}, {"Chinese", Chinese}, {"Czech", Czech}, {"Danish", Danish}, {"Dutch", Dutch}, {"English", English}, {"Estonian", Estonian}, {"Faroese", Faroese}, {"Finnish", Finnish}, {"French", French}, {"German", German}, {"Greek", Greek}, {"Hebrew", Hebrew}, {"Hungarian", Hungarian}, {"Icelandic", Icelandic}, {"Indonesian", Indonesian}, {"Italian", Italian}, {"Japanese", Japanese}, {"Korean", Korean}, {"Latvian", Latvian}, {"Lithuanian", Lithuanian}, {"Norwegian", Norwegian}, {"Polish", Polish}, {"Portuguese", Portuguese}, {"Romanian", Romanian}, {"Russian", Russian}, {"SerboCroatian", SerboCroatian}, {"Slovak", Slovak}, {"Slovenian", Slovenian}, {"Spanish", Spanish}, {"Swedish", Swedish}, {"Thai", Thai}, {"Turkish", Turkish}, {"Ukrainian", Ukrainian}, {"Vietnamese", Vietnamese}, {"ChineseSimplified", ChineseSimplified}, {"ChineseTraditional", ChineseTraditional}, {"Unknown", Unknown});

std::string NameOf(LanguageId language) {
    return engine::EnumName(language);
}

// "Unknown" is in the table too, so it yields LanguageId::Unknown and not an empty optional.
std::optional<LanguageId> ParseLanguageId(std::string_view name) {
    return engine::ParseEnum<LanguageId>(name);
}

} // namespace Trevalon
