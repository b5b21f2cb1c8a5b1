/*
 * Holds one language's terms and converts them from and to JSON. Terms stay in the order they were
 * added in `m_terms`, while `m_byId` lists their places sorted by id, so that Locate can use a
 * binary search. Lookups and edits go through Locate and IsAt, and SetTerm and RemoveTerm must
 * keep both lists in step.
 */
#include "game/core/localization/Language.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/core/Helpers.h"
#include "game/core/localization/L.h"

namespace Trevalon {
namespace {

using nlohmann::ordered_json;

int ReadVersion(const ordered_json& pack) {
    const auto version = pack.find("version");
    if (version == pack.end() || version->is_null()) return 0;
    // Accepts 12 as well as "12"; text that does not start with a number makes stoi throw.
    return version->is_string() ? std::stoi(version->get<std::string>()) : version->get<int>();
}

} // namespace

const Language Language::UNKNOWN;

Language Language::FromJSON(std::string_view json) {
    const auto pack = ordered_json::parse(json);
    const std::string name = pack.at("id");
    const auto id = ParseLanguageId(name);
    if (!id) throw std::invalid_argument("No such language: " + name);

    Language language(*id);
    language.version = ReadVersion(pack);
    if (const auto& terms = pack.at("terms"); terms.is_array()) {
        // The pack is kept for as long as the game runs: its lists are made at their size at once rather than grown.
        language.m_terms.reserve(terms.size());
        language.m_byId.reserve(terms.size());
        // For a repeated id the last text wins, in the place of the first.
        for (const auto& term : terms) language.SetTerm(term.at("id"), term.at("text"));
    }
    return language;
}

// A throw comes before the assignment, so the old content survives bad input.
void Language::Load(std::string_view json) { *this = FromJSON(json); }

void Language::Save(std::string_view source) const {
    L::WritePack(ID, source.empty() ? ToJSON() : std::string(source));
    // The index takes its versions from the packs loaded in L, not from this object.
    L::WriteIndex();
}

std::string Language::ToJSON() const {
    auto terms = ordered_json::array();
    for (const Term& term : m_terms) terms.push_back({{"id", term.id}, {"text", term.text}});
    return ordered_json{{"id", NameOf(ID)}, {"version", version}, {"terms", terms}}.dump();
}

std::vector<std::string> Language::TermsContaining(std::string_view part) const {
    std::vector<std::string> ids;
    for (const Term& term : m_terms) {
        if (term.id.find(part) != std::string::npos) ids.push_back(term.id);
    }
    return ids;
}

std::vector<std::uint32_t>::const_iterator Language::Locate(std::string_view termID) const {
    // Gives the place where a missing id would be inserted, so a result proves nothing until IsAt
    // has checked it.
    return std::ranges::lower_bound(m_byId, termID, {}, [this](std::uint32_t place) -> std::string_view {
        return m_terms[place].id;
    });
}

bool Language::IsAt(std::vector<std::uint32_t>::const_iterator found, std::string_view termID) const {
    return found != m_byId.end() && m_terms[*found].id == termID;
}

std::string Language::FindText(const std::string& termID, std::string_view defaultText) const {
    const auto found = Locate(termID);
    const std::string_view text = IsAt(found, termID) ? std::string_view(m_terms[*found].text) : defaultText;
    // A term that exists with an empty text gives its id, not `defaultText`, which serves only
    // missing terms.
    return text.empty() ? termID : std::string(text);
}

int Language::TranslationProgress() const {
    if (m_terms.empty()) return 0;
    const auto translated = std::ranges::count_if(m_terms, [](const Term& term) { return !term.text.empty(); });
    // Rounds down: 2 of 3 gives 66, and 100 needs every term translated.
    return static_cast<int>(translated * 100 / std::ssize(m_terms));
}

void Language::AddTerm(const std::string& termID, std::string_view text) {
    if (!IsAt(Locate(termID), termID)) UpdateTerm(termID, text);
}

void Language::UpdateTerm(const std::string& termID, std::string_view text) {
    // Turns a typed backslash and n into a real line break; FromJSON skips this step.
    SetTerm(termID, Helpers::Replace(text, "\\n", "\n"));
}

void Language::RemoveTerm(const std::string& termID) {
    const auto found = Locate(termID);
    if (!IsAt(found, termID)) return;
    const std::uint32_t place = *found;
    m_byId.erase(found);
    m_terms.erase(m_terms.begin() + place);
    // Closes the gap left in `m_terms`: with places 2, 0, 1, removing place 0 leaves 2, 1, which
    // become 1, 0.
    for (std::uint32_t& later : m_byId) later -= later > place ? 1 : 0;
}

void Language::SetTerm(const std::string& termID, std::string text) {
    const auto found = Locate(termID);
    if (IsAt(found, termID)) {
        m_terms[*found].text = std::move(text);
        return;
    }
    // The current size is the place that push_back is about to fill, so no lookup may run between
    // these two lines.
    m_byId.insert(found, static_cast<std::uint32_t>(m_terms.size()));
    m_terms.push_back({termID, std::move(text)});
}

} // namespace Trevalon
