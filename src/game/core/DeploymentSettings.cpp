#include "game/core/DeploymentSettings.h"

#include "engine/app/Resources.h"

namespace Trevalon {

const protocol::Settings& DeploymentSettings() {
    static const auto settings = protocol::Settings::Load(engine::Resources::ContentFolder());
    return settings;
}

} // namespace Trevalon
