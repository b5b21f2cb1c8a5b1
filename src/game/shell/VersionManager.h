#pragma once

#include "game/core/ErrorCode.h"
#include "game/shell/PlatformManifest.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

namespace Trevalon {

/// Knows the installed version, and trades it and those of all data sources with the backend for whatever is newer.
class VersionManager {
public:
    using ManifestCallback = std::function<void(const PlatformManifest&)>;

    /// What the backend has said in this run, by platform name.
    static inline std::map<std::string, PlatformManifest> platforms;
    /// What the version files say, after `Init`. The game itself needs only its own.
    static inline std::map<std::string, PlatformManifest> localPlatforms;
    static inline bool IsInitialized = false;

    static void Init();
    /// The empty manifest in the editor, and without a readable version file.
    static PlatformManifest GetLocalManifest();
    static std::filesystem::path VersionsPath();

    /// Completes with the manifest of a newer build; or else hands the reply's data to its owners, and completes with
    /// the installed manifest.
    static void IsNewVersionAvailable(ManifestCallback onComplete, ErrorCallback onError);
    static void UpdateFromRemoteData(const nlohmann::ordered_json& payload);

private:
    static PlatformManifest OnReply(const nlohmann::ordered_json& reply);

    static inline std::optional<PlatformManifest> CurrentManifest;
};

} // namespace Trevalon
