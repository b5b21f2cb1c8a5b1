/*
 * Collects the identity strings of the device once and judges whether it is low end. Init fills
 * the strings and notes the time; DetectDeviceProfile later compares the clock with that note, so
 * Init has to come first. The script table, the JSON and the issue text are all built from one key
 * list, which keeps their keys and order alike.
 */
#include "game/shell/DeviceInfo.h"

#include <nlohmann/json.hpp>

#include "engine/app/Device.h"
#include "engine/app/Files.h"
#include "engine/app/Preferences.h"
#include "engine/app/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Window.h"
#include "game/core/Helpers.h"
#include "game/devtools/Developer.h"
#include "game/shell/Globals.h"

namespace Trevalon {
namespace {

// Holds pointers, not copies, so the list can exist before Init and still yields the values of the
// moment it is read. A new identity field added here reaches all three exports, but needs its own
// StaticField line below.
const std::pair<const char*, const std::string*> kIdentity[] = {
    {"model", &DeviceInfo::model}, {"type", &DeviceInfo::type}, {"id", &DeviceInfo::id}, {"graphics", &DeviceInfo::graphics}, {"os", &DeviceInfo::os}, {"name", &DeviceInfo::name},
};

double bootStartedAt = 0;

bool RunsOn(PhonePlatform platform) {
    return !Device::IsEditor() && Device::Platform() == platform;
}

// Scripts get this under the name ToHashtable, as an engine Table in place of the JSON that C++
// callers receive.
Table IdentityTable() {
    Table table;
    for (const auto& [key, value] : kIdentity) table.Set(key, *value);
    return table;
}

} // namespace

REFLECT_ENUM(DeviceProfile, {"LOW_END", DeviceProfile::LOW_END}, {"HIGH_END", DeviceProfile::HIGH_END});

REFLECT(DeviceInfo)
    .StaticField("model", &DeviceInfo::model)
    .StaticField("type", &DeviceInfo::type)
    .StaticField("id", &DeviceInfo::id)
    .StaticField("graphics", &DeviceInfo::graphics)
    .StaticField("os", &DeviceInfo::os)
    .StaticField("name", &DeviceInfo::name)
    .StaticField("Profile", &DeviceInfo::Profile)
    .StaticProperty("PersistentDataPath", [] { return DeviceInfo::PersistentDataPath().string(); })
    .StaticProperty("IsLowProfile", &DeviceInfo::IsLowProfile)
    .StaticMethod("Init", &DeviceInfo::Init)
    .StaticMethod("IsLowDeviceIphone", &DeviceInfo::IsLowDeviceIphone)
    .StaticMethod("DetectDeviceProfile", &DeviceInfo::DetectDeviceProfile)
    .StaticMethod("ToHashtable", &IdentityTable)
    .StaticMethod("ToIssue", &DeviceInfo::ToIssue);

std::string DeviceInfo::model, DeviceInfo::type, DeviceInfo::id, DeviceInfo::graphics, DeviceInfo::os, DeviceInfo::name;

void DeviceInfo::Init() {
    bootStartedAt = Time::Realtime();
    model = Device::Model();
    type = "Desktop";
    id = Device::UniqueId() + Helpers::ShortPlatformHash();
    graphics = Window::GraphicsName();
    os = Device::OperatingSystem();
    name = Device::Name();
}

std::filesystem::path DeviceInfo::PersistentDataPath() {
    return Files::DataFolder();
}

bool DeviceInfo::IsLowDeviceIphone() {
    return Developer::IsLowDeviceIphone() || (RunsOn(PhonePlatform::Ios) && IsLowProfile());
}

// The developer switch wins and is not stored, so turning it off brings back the stored or
// measured verdict.
void DeviceInfo::DetectDeviceProfile() {
    if (Developer::IsLowDeviceProfile()) {
        Profile = DeviceProfile::LOW_END;
    } else if (const int stored = Preferences::GetInt(deviceProfileKey, -1); stored >= 0) {
        Profile = static_cast<DeviceProfile>(stored);
    } else {
        // Measures from Init to this call, so moving either one changes what counts as slow.
        const bool wasSlow = Time::Realtime() - bootStartedAt > Globals::DEVICE_LOW_END_TIME_THRESHOLD;
        Profile = wasSlow && RunsOn(PhonePlatform::Android) ? DeviceProfile::LOW_END : DeviceProfile::HIGH_END;
        // Stored as the enum's number, 0 for LOW_END and 1 for HIGH_END, with -1 above meaning
        // nothing stored. Reordering the enum would turn saved verdicts around.
        Preferences::SetInt(deviceProfileKey, static_cast<int>(Profile));
    }
}

nlohmann::ordered_json DeviceInfo::ToHashtable() {
    nlohmann::ordered_json fields;
    for (const auto& [key, value] : kIdentity) fields[key] = *value;
    return fields;
}

std::string DeviceInfo::ToIssue() {
    std::string text;
    for (const auto& [key, value] : kIdentity) text += fmt::format("* **{}**: {}\n\n", key, *value);
    return text;
}

} // namespace Trevalon
