#include "game/level/scenery/Weather.h"

#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/level/LevelCamera.h"
#include "game/level/RaceWorld.h"
#include "game/skills/SkillSystem.h"

namespace Trevalon {
namespace {

constexpr int kClearSkyPercent = 50;

} // namespace

void Snowfall::Create() {
    const Ref<LevelCamera> camera = LevelCamera::Get();
    if (snow || !camera || SkillSystem::Chance(kClearSkyPercent)) return;
    snow = AssetPool::Get(R::Snowfall);
    if (!snow) return;
    // The camera may still stand where the last race ended.
    snow->SetParent(camera->GetObject(), Keep::LocalPlacement);
    snow->SetActive(true);
}

void Snowfall::Destroy() {
    AssetPool::Recycle(snow);
    snow = nullptr;
}

void Weather::Create() {
    if (RaceWorld::Theme == LevelTheme::SNOW) Snowfall::Create();
}

// Whatever the world is by now: the next race may have been given another already.
void Weather::Destroy() { Snowfall::Destroy(); }

} // namespace Trevalon
