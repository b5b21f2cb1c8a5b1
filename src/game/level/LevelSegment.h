#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "game/core/LevelTheme.h"
#include "game/core/Prelude.h"

namespace Trevalon {

class Collectable;
class LevelSegmentConnection;

/// The root of one hand-made piece of a level; docs/levels.md says how to make one.
class LevelSegment : public Component {
public:
    /// The fill depth of the last terrain built. Each gets its own, so that no two sort alike.
    static inline float zOffset = 9.1f;

    /// The template's name, which stays when the object is renamed.
    std::string Name;

    Ref<LevelSegmentConnection> StartSegment() const { return m_start; }
    Ref<LevelSegmentConnection> EndSegment() const { return m_end; }
    float GetLength() const;

    Ref<SceneObject> DecorationsContainer() const { return GetObject()->Find("Decorations"); }
    Ref<SceneObject> ObstaclesContainer() const { return GetObject()->Find("Obstacles"); }
    Ref<SceneObject> TriggersContainer() const { return GetObject()->Find("Triggers"); }
    Ref<SceneObject> GroundContainer() const { return GetObject()->Find("Ground"); }
    Ref<SceneObject> CollectablesContainer() const { return GetObject()->Find("Collectables"); }

    /// Makes a placed segment ready to race on. Call it once: it wraps each collectable in a placeholder.
    void ApplyTheme(LevelTheme theme);
    void RecreateTerrains();
    void ThemeContainer(std::string_view container, LevelTheme theme);
    void LoadCollectables(LevelTheme theme);
    static void CreateCollectablePlaceholder(Ref<Collectable> item, LevelTheme theme);

private:
    friend struct LevelSegmentReflection;

    void OnCreate() override;

    Ref<LevelSegmentConnection> m_start;
    Ref<LevelSegmentConnection> m_end;
};

} // namespace Trevalon
