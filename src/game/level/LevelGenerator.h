#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/core/Prelude.h"
#include "game/level/LevelSegmentList.h"

namespace Trevalon {

class LevelSegment;

/// Builds a level from segments. The same arguments give the same segments in the same places on every client.
class LevelGenerator {
public:
    static inline Ref<SceneObject> currentLevel;

    /// The root, "Level": the world's start, ordinary segments and its end. A segment that is missing is left out.
    static Ref<SceneObject> GenerateLevel(int seed, int minPlayerLevel, float levelLength, LevelTheme theme);
    /// Inactive copies of the shuffled, unlocked segments, up to and including the one that passes `levelLength`.
    /// A world that is not open at that level gives the segments that it opens with.
    static std::vector<Ref<LevelSegment>> GetSegments(LevelTheme theme, int seed, int minPlayerLevel,
                                                      float levelLength);
    /// Null when the catalogue has none.
    static const LevelSegementsData* GetSpecialSegment(LevelTheme theme, SpecialSegmentType type);
    /// An inactive copy at the origin; none when the template cannot be loaded.
    static Ref<LevelSegment> InstantiateSegment(const LevelSegementsData& entry, bool isSpecial);
    /// Joins inactive segments end to start below `level`, and makes them ready to race on. The first stays in place.
    static void Chain(const std::vector<Ref<LevelSegment>>& segments, Ref<SceneObject> level, LevelTheme theme);
    static void DestroyCurrentLevel();

    /// The worlds that have a segment for racers of that level, in catalogue order.
    static std::vector<LevelTheme> GetSupportedThemes(int minPlayerLevel);
    /// The jungle when there is none.
    static LevelTheme GetRandomSupportedTheme(int minPlayerLevel);

    static std::string GetSpecialSegmentNameFromType(SpecialSegmentType type);
    static float GetRaretyFactor(int diff);
};

} // namespace Trevalon
