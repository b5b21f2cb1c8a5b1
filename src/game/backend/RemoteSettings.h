#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>

namespace Trevalon {

/// Three Lua sources from the backend that configure the game without a new build: for everybody, for the platform
/// and for the one player. They are kept in a file, so that they also hold offline. Scripts know this class as "RS".
class RemoteSettings {
public:
    static constexpr auto FILENAME = "remote-settings.txt";

    static inline std::string version = "0.0.0";
    static inline std::string globalSource;
    static inline std::string platformSource;
    static inline std::string userSource;
    /// A source can switch off those that come after it.
    static inline bool ALLOW_PLATFORM_SOURCE = true;
    static inline bool ALLOW_USER_SOURCE = true;

    /// Loads the file, once, and runs nothing. A damaged file counts as none.
    static void Init();
    /// Takes whatever the "remote_settings" of a version exchange holds, and saves. A null member counts as absent, as
    /// does one that was too deep to read.
    static void FromRemoteSource(const nlohmann::ordered_json& source);
    static void Ready() { Compile(); }
    static void Compile();
    /// Calls the scripts' `GameBoot.COMPLETED`.
    static void BootComplete();
    /// Empties the sources, but keeps their version.
    static void ResetDeviceSource();

    /// Reads the file's scrambled form. Nothing changes unless it holds all four members.
    static void FromJSON(const std::string& json);
    static std::string ToJSON();
    static void SaveLocal();

private:
    static inline bool initialized = false;
};

} // namespace Trevalon
