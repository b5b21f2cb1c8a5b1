#include "apps/Launch.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/app/Device.h"
#include "engine/app/Files.h"
#include "engine/app/Random.h"
#include "engine/app/Resources.h"
#include "engine/http/Http.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/scene/Template.h"
#include "game/core/DeploymentSettings.h"
#include "game/devtools/Developer.h"
#include "platform/login/ServiceAccount.h"
#include "platform/room/RoomService.h"
#include "server/store/ServedContent.h"

using namespace engine;

namespace apps {
namespace {

/// The game's own server has one player, this machine's, so its relay keeps room for a few rather than the thousand
/// of a server that friends share, whose places are set aside as it opens (half a megabyte).
constexpr int kBuiltInRelayUsers = 4;

/// One folder for each server, since an account belongs to one server. Test scenes keep away from the player's save.
std::filesystem::path DefaultDataFolder(std::string server, const std::string& scene) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const auto base = dataHome && *dataHome ? dataHome : std::filesystem::path(home ? home : ".") / ".local/share";
    std::ranges::replace_if(
        server, [](unsigned char c) { return !std::isalnum(c) && c != '.' && c != '-'; }, '_');
    const auto folder = base / "trevalon" / (server.empty() ? "local" : server);
    return scene == GameOptions().scene ? folder : folder / "scenes" / scene;
}

std::string CheckedServerUrl(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    if (url.empty() || Http::IsAllowed(url)) return url;
    throw std::runtime_error(fmt::format("--server {}: needs https://, or http:// on this machine", url));
}

std::string ScenePath(const std::string& name) {
    if (Assets::Exists("Scenes/" + name)) return "Scenes/" + name;
    throw std::runtime_error(fmt::format("--scene {}: there is no such scene. Known scenes: {}", name,
                                         fmt::join(Resources::List("Scenes", ".lua"), ", ")));
}

std::string ProjectScript(const std::string& name) {
    const server::ServedContent content(Resources::ContentFolder());
    const auto found = std::ranges::find(content.scripts, name, &server::ServedContent::Script::replyKey);
    return found == content.scripts.end() ? "" : found->source;
}

} // namespace

Launch::Launch(const GameOptions& options) {
    const std::string scene = ScenePath(options.scene);
    std::string url = CheckedServerUrl(options.server);
    Files::SetDataFolder(options.dataFolder.empty() ? DefaultDataFolder(url, options.scene) : options.dataFolder);
    Device::SetPlatform(options.platform == "ios" ? PhonePlatform::Ios : PhonePlatform::Android);
    Device::SetEditor(options.editor);
    Trevalon::Developer::ProjectScript = ProjectScript;
    Http::SetCaFile(options.caFile);
    if (options.seed) Random::Seed(*options.seed);
    // Reading the pages of the first screens while the server and the window start shortens the wait for the first
    // frame. The portraits' set is shown small in a race and mostly in the menus too: its full page, read ahead, would
    // hold its pixels unused until the first screen gives them up, in a window that draws them all from the half copy.
    if (!options.headless) {
        // At the window's size, which the pages are read at, before the window itself is open.
        Window::SetSize(options.size.first, options.size.second);
        for (const char* set : {"logo", "first_screens", "race_and_menus"}) Sprite::ReadAheadSet(set);
        Sprite::ReadAheadSet("small_in_race", Sprite::Shown::Small);
    }

    if (url.empty()) {
        m_server = std::make_unique<server::Server>(server::ServerOptions{.dataFolder = Files::DataFolder() / "server",
                                                                          .contentFolder = Resources::ContentFolder(),
                                                                          .maxRelayUsers = kBuiltInRelayUsers,
                                                                          .builtIn = true});
        url = m_server->Url();
    }
    Trevalon::UseServer(url);
    platform::RoomService::SetServerUrl(url);
    platform::ServiceAccount::SetServerUrl(url);

    m_app.emplace(
        Window::Settings{"Trevalon", options.size.first, options.size.second, options.fullscreen, options.headless});
    if (!Template::Load(scene).Instantiate()) throw std::runtime_error("Cannot start the scene " + options.scene);
}

} // namespace apps
