/*
 * Reads the settings once, at the first call, and shares that one object, so a change by UseServer
 * shows in every later read.
 */
#include "game/core/DeploymentSettings.h"

#include "engine/app/Resources.h"

namespace Trevalon {
namespace {

protocol::Settings& Loaded() {
    static auto settings = protocol::Settings::Load(engine::Resources::ContentFolder());
    return settings;
}

} // namespace

const protocol::Settings& DeploymentSettings() { return Loaded(); }

void UseServer(const std::string& url) {
    for (auto& [name, endpoint] : Loaded().endpoints) endpoint = url;
}

} // namespace Trevalon
