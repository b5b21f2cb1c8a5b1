/*
 * Prepares one segment for racing: ApplyTheme rebuilds its terrains, dresses its decorations and
 * obstacles, and swaps in placeholders for its collectables. Containers are looked up by name, and
 * a segment that lacks one skips that step.
 */
#include "game/level/LevelSegment.h"

#include "engine/app/Device.h"
#include "engine/physics/PathTerrain.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"
#include "game/level/CollectablePlaceholder.h"
#include "game/level/LevelSegmentConnection.h"
#include "game/level/scenery/LevelDecoration.h"

namespace Trevalon {
namespace {

constexpr float kFillDepthStep = 0.1f;
constexpr float kMaxFillDepth = 40;

} // namespace

REFLECT(LevelSegment, Component).Field("m_start", &LevelSegment::m_start).Field("m_end", &LevelSegment::m_end);

void LevelSegment::OnCreate() {
    Name = GetObject()->Name();
    GetTransform()->SetPosition(Vec3(0));
    if (Device::IsEditor()) RecreateTerrains();
}

float LevelSegment::GetLength() const {
    // A difference of two world positions, so it is the same before and after the segment is
    // placed.
    return m_end->GetTransform()->Position().x - m_start->GetTransform()->Position().x;
}

void LevelSegment::ApplyTheme(LevelTheme theme) {
    RecreateTerrains();
    ThemeContainer("Decorations", theme);
    ThemeContainer("Obstacles", theme);
    LoadCollectables(theme);
}

void LevelSegment::RecreateTerrains() {
    for (const auto& terrain : GetComponentsInChildren<PathTerrain>(Search::IncludeInactive)) {
        // The counter is shared by all segments and keeps running between levels. It starts at
        // 9.2, wraps to 0 past 40, and so gives some 400 depths before one repeats.
        zOffset += kFillDepthStep;
        if (zOffset > kMaxFillDepth) zOffset = 0;
        terrain->fillDepth = zOffset;
        terrain->Rebuild();
    }
}

void LevelSegment::ThemeContainer(std::string_view container, LevelTheme theme) {
    const Ref<SceneObject> slots = GetObject()->Find(container);
    if (!slots) return;
    for (const auto& slot : slots->GetComponentsInChildren<LevelDecoration>(Search::IncludeInactive))
        slot->ApplyTheme(theme, false, true);
}

void LevelSegment::LoadCollectables(LevelTheme theme) {
    const Ref<SceneObject> items = CollectablesContainer();
    if (!items) return;
    for (const auto& item : items->GetComponentsInChildren<Collectable>(Search::IncludeInactive))
        CreateCollectablePlaceholder(item, theme);
}

void LevelSegment::CreateCollectablePlaceholder(Ref<Collectable> item, LevelTheme theme) {
    // A custom item keeps its own look. Theming comes before the placeholder is made from the
    // item.
    if (!item->IsCustom) item->ApplyTheme(theme);
    CollectablePlaceholder::FromCollectable(item);
}

} // namespace Trevalon
