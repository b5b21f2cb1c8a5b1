/*
 * Answers what the game asks about its machine: some answers come from variables here that the
 * setters fill, others from the system or SDL at each call. The device's id lives in the data
 * folder, so `Files::SetDataFolder` has to run before `UniqueId`. Quitting is polled: `Quit` only
 * raises a flag, which `IsQuitting` joins with the signal's.
 */
#include "engine/app/Device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <random>

#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "engine/app/QuitSignal.h"

namespace engine {
namespace {

PhonePlatform phonePlatform = PhonePlatform::Android;
bool isEditor = false;
bool isQuitting = false;
Vec2 screenSize{1280, 720};
int frameRate = 60;

utsname SystemNames() {
    // Zeroed, so that the names are empty strings if `uname` fails.
    utsname names{};
    uname(&names);
    return names;
}

bool HasDesktop() {
    // Null until SDL's video has started, which counts as no desktop, just like the two drivers
    // that show nothing.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && driver != std::string_view("dummy") && driver != std::string_view("offscreen");
}

} // namespace

PhonePlatform Device::Platform() { return phonePlatform; }
void Device::SetPlatform(PhonePlatform platform) { phonePlatform = platform; }
bool Device::IsEditor() { return isEditor; }
void Device::SetEditor(bool editor) { isEditor = editor; }

std::string Device::UniqueId() {
    constexpr std::size_t kDigits = 32;
    const auto file = Files::DataFolder() / "device-id";
    std::string id = Files::Read(file).value_or("");
    // An id that is missing, cut short or edited fails this test and is replaced by a new one.
    if (id.size() == kDigits && id.find_first_not_of("0123456789abcdef") == std::string::npos) return id;

    // Not from `Random`: two devices that run with one seed are still two devices.
    std::random_device entropy;
    // Four draws of eight padded digits make exactly the 32 that the test above expects.
    id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    Files::Write(file, id);
    return id;
}

std::string Device::Model() { return fmt::format("Desktop {}", SystemNames().machine); }
std::string Device::Name() { return SystemNames().nodename; }

std::string Device::OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

int Device::MemoryMegabytes() { return SDL_GetSystemRAM(); }
Vec2 Device::ScreenSize() { return screenSize; }
void Device::SetScreenSize(Vec2 pixels) { screenSize = pixels; }
int Device::TargetFrameRate() { return frameRate; }
// At least 1, since `App::AwaitTurn` divides a second by it.
void Device::SetTargetFrameRate(int framesPerSecond) { frameRate = std::max(framesPerSecond, 1); }
void Device::SetScreenSleep(bool allowed) { allowed ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver(); }

bool Device::OpenUrl(std::string_view url) {
    const bool isWeb = url.starts_with("https://") || url.starts_with("http://");
    if (!isWeb || std::ranges::any_of(url, [](unsigned char c) { return c < ' '; })) {
        Log::Warning(fmt::format("Not a web address, so not opened: {}", url));
        return false;
    }
    Log::Info(fmt::format("Opening {}", url));
    // Without a desktop this reports success although nothing was opened, so the caller carries on
    // as it would with a browser.
    return !HasDesktop() || SDL_OpenURL(std::string(url).c_str()) == 0;
}

void Device::Quit() { isQuitting = true; }
bool Device::IsQuitting() { return isQuitting || QuitSignal::Received(); }

} // namespace engine
