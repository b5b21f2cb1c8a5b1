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
        language.m_positions.reserve(terms.size());
        for (const auto& term : terms) language.SetTerm(term.at("id"), term.at("text"));
    }
    return language;
}

void Language::Load(std::string_view json) { *this = FromJSON(json); }

void Language::Save(std::string_view source) const {
    L::WritePack(ID, source.empty() ? ToJSON() : std::string(source));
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

std::string Language::FindText(const std::string& termID, std::string_view defaultText) const {
    const auto position = m_positions.find(termID);
    const std::string_view text = position == m_positions.end() ? defaultText : m_terms[position->second].text;
    return text.empty() ? termID : std::string(text);
}

int Language::TranslationProgress() const {
    if (m_terms.empty()) return 0;
    const auto translated = std::ranges::count_if(m_terms, [](const Term& term) { return !term.text.empty(); });
    return static_cast<int>(translated * 100 / std::ssize(m_terms));
}

void Language::AddTerm(const std::string& termID, std::string_view text) {
    if (!m_positions.contains(termID)) UpdateTerm(termID, text);
}

void Language::UpdateTerm(const std::string& termID, std::string_view text) {
    SetTerm(termID, Helpers::Replace(text, "\\n", "\n"));
}

void Language::RemoveTerm(const std::string& termID) {
    const auto removed = m_positions.extract(termID);
    if (!removed) return;
    m_terms.erase(m_terms.begin() + static_cast<std::ptrdiff_t>(removed.mapped()));
    for (size_t i = removed.mapped(); i < m_terms.size(); ++i) m_positions[m_terms[i].id] = i;
}

void Language::SetTerm(const std::string& termID, std::string text) {
    const auto [position, isNew] = m_positions.try_emplace(termID, m_terms.size());
    if (isNew) m_terms.push_back({termID, {}});
    m_terms[position->second].text = std::move(text);
}

} // namespace Trevalon
