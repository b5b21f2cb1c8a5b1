#pragma once

#include "game/shell/PlatformTarget.h"

#include <compare>
#include <string>
#include <tuple>

namespace Trevalon {

/// One build of the game for one platform. Manifests compare by their version alone.
struct PlatformManifest {
    static constexpr auto CHANGES_NONE = "none";

    PlatformTarget platform = PlatformTarget::NONE;
    int major = 0;
    int minor = 0;
    int patch = 0;
    std::string changes = CHANGES_NONE;
    std::string updateURL;

    /// Stands for the absence of version information.
    static PlatformManifest EmptyManifest() { return {.changes = ""}; }

    /// "1.4.12"
    std::string version() const;
    /// False, and nothing changes, for a text that does not begin with three numbers joined by dots.
    bool SetVersion(const std::string& text);

    std::string ToJSON() const;
    /// Does not read `updateURL`. False for a text that holds no version.
    bool FromJSON(const std::string& json);
    /// Writes the platform's version file, which is why scripts cannot call it.
    void SyncLocal() const;

    bool operator==(const PlatformManifest& other) const { return Numbers() == other.Numbers(); }
    std::strong_ordering operator<=>(const PlatformManifest& other) const { return Numbers() <=> other.Numbers(); }

private:
    std::tuple<int, int, int> Numbers() const { return {major, minor, patch}; }
};

} // namespace Trevalon
