#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace server {

/// One member of Settings.json that holds a host's figures, such as "httpLimits". A figure that the file leaves out
/// keeps its default. One of the wrong kind, or outside what the server can work with, refuses the start with a
/// message that names it: a typo must never leave a server running without a limit, or with one that overflows.
class SettingsSection {
public:
    /// Throws std::runtime_error when the file cannot be read.
    SettingsSection(const std::filesystem::path& contentFolder, std::string name);

    /// Each reads `key` into `value` when the section has it, and throws std::runtime_error naming "section.key" when
    /// it is no number, not whole where a whole one is wanted, or outside `least` to `most`.
    void Read(const char* key, int& value, int least, int most) const;
    void Read(const char* key, size_t& value, size_t least, size_t most) const;
    void Read(const char* key, double& value, double least, double most) const;

    /// For a rule between figures: throws with the message, naming the section.
    void Refuse(const std::string& why) const;

private:
    /// The figure as a double, which holds every whole number up to 2^53 exactly; null when absent.
    std::optional<double> Number(const char* key, bool whole, double least, double most) const;

    std::filesystem::path m_file;
    std::string m_name;
    nlohmann::json m_section;
};

} // namespace server
