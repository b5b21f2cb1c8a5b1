/*
 * Loads one named member of Settings.json and hands out its figures, each checked against a range.
 * The constructor parses the file once, and the Read overloads then go through Number, which
 * returns a figure, returns nothing for an absent key, or throws. The caller's value is assigned
 * after the check, so a Read that throws leaves it as it was.
 */
#include "server/SettingsSection.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>

namespace server {
namespace {

/// 1000000 rather than 1e+06.
std::string Plain(double number) {
    return number == std::floor(number) ? fmt::format("{:.0f}", number) : fmt::format("{}", number);
}

} // namespace

SettingsSection::SettingsSection(const std::filesystem::path& contentFolder, std::string name)
    : m_file(contentFolder / "Settings.json"), m_name(std::move(name)) {
    try {
        const auto settings = nlohmann::json::parse(std::ifstream(m_file));
        // A file without the section gives an empty object, so that each Read keeps its default. A
        // file that cannot be opened fails in parse, and a root that is no object fails in value.
        m_section = settings.value(m_name, nlohmann::json::object());
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("Cannot read {}: {}", m_file.string(), error.what()));
    }
    if (!m_section.is_object()) Refuse("it must be an object");
}

void SettingsSection::Read(const char* key, int& value, int least, int most) const {
    if (const auto number = Number(key, true, least, most)) value = static_cast<int>(*number);
}

void SettingsSection::Read(const char* key, size_t& value, size_t least, size_t most) const {
    if (const auto number = Number(key, true, static_cast<double>(least), static_cast<double>(most)))
        value = static_cast<size_t>(*number);
}

void SettingsSection::Read(const char* key, double& value, double least, double most) const {
    if (const auto number = Number(key, false, least, most)) value = *number;
}

void SettingsSection::Refuse(const std::string& why) const {
    throw std::runtime_error(fmt::format("The member {} of {} is unusable: {}", m_name, m_file.string(), why));
}

std::optional<double> SettingsSection::Number(const char* key, bool whole, double least, double most) const {
    const auto found = m_section.find(key);
    if (found == m_section.end()) return std::nullopt;
    // The type comes first, because get<double> would throw on a text without naming the key.
    // Wholeness goes by value: 3.0 passes, 2.5 does not.
    const bool isNumber = found->is_number() && std::isfinite(found->get<double>());
    const double number = isNumber ? found->get<double>() : 0;
    if (!isNumber || (whole && number != std::floor(number)) || number < least || number > most)
        throw std::runtime_error(fmt::format("{}.{} in {} must be a {} from {} to {}, not {}", m_name, key,
                                             m_file.string(), whole ? "whole number" : "number", Plain(least),
                                             Plain(most), found->dump()));
    return number;
}

} // namespace server
