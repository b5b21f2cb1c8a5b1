#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Trevalon {

/// The members' names are stored: they name the pack files, the keys of the index and the player's preference.
enum class LanguageId { Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown };

std::string NameOf(LanguageId language);

/// The member of exactly that name.
std::optional<LanguageId> ParseLanguageId(std::string_view name);

} // namespace Trevalon
