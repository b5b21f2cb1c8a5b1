#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Trevalon {

enum class DeviceProfile { LOW_END, HIGH_END };

/// What the backend and issue reports are told of the device, and how much the device can take.
class DeviceInfo {
public:
    static constexpr auto deviceProfileKey = "deviceprofile";

    /// Empty until Init.
    static std::string model, type, id, graphics, os, name;
    static inline DeviceProfile Profile = DeviceProfile::HIGH_END;

    /// Also starts timing the start-up, for DetectDeviceProfile.
    static void Init();

    /// The player's writable folder.
    static std::filesystem::path PersistentDataPath();

    static bool IsLowProfile() { return Profile == DeviceProfile::LOW_END; }
    static bool IsLowDeviceIphone();
    /// An Android device whose start-up was slow is low end. The first verdict is stored and holds for good.
    static void DetectDeviceProfile();

    static nlohmann::ordered_json ToHashtable();
    /// A Markdown list.
    static std::string ToIssue();
};

} // namespace Trevalon
