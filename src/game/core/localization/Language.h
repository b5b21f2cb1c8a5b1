#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/localization/LanguageId.h"

namespace Trevalon {

/// One language pack: the text of every term, in the order of its file.
class Language {
public:
    struct Term {
        std::string id;
        std::string text;
    };

    static const Language UNKNOWN;

    LanguageId ID;
    int version = 0;

    explicit Language(LanguageId id = LanguageId::Unknown) : ID(id) {}

    /// Throws for a malformed pack. Of a term that is given twice, the last text counts.
    static Language FromJSON(std::string_view json);
    /// Throws for a malformed pack, and then leaves this one as it was.
    void Load(std::string_view json);
    /// Writes `source`, or this pack when it is empty, to the language's file and brings the index up to date.
    void Save(std::string_view source) const;
    std::string ToJSON() const;

    const std::vector<Term>& Terms() const { return m_terms; }
    /// The ids that hold `part`, for picking one of a series.
    std::vector<std::string> TermsContaining(std::string_view part) const;
    /// The term's text; for a missing term `defaultText`; the term id in place of an empty result.
    std::string FindText(const std::string& termID, std::string_view defaultText = {}) const;
    /// The percentage of terms that have a text.
    int TranslationProgress() const;

    /// These two read a backslash followed by "n" as a line break. AddTerm leaves an existing term alone.
    void AddTerm(const std::string& termID, std::string_view text = {});
    void UpdateTerm(const std::string& termID, std::string_view text);
    void RemoveTerm(const std::string& termID);

private:
    void SetTerm(const std::string& termID, std::string text);
    /// Where the term's place in `m_byId` is, or would be.
    std::vector<std::uint32_t>::const_iterator Locate(std::string_view termID) const;
    /// Whether what `Locate` gave is the term's own place.
    bool IsAt(std::vector<std::uint32_t>::const_iterator found, std::string_view termID) const;

    std::vector<Term> m_terms;
    /// The places of the terms in `m_terms`, in the order of their ids: each id is held once, by its term.
    std::vector<std::uint32_t> m_byId;
};

} // namespace Trevalon
