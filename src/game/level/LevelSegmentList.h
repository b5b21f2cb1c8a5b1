#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/core/LevelTheme.h"
#include "game/level/ProgressCheckpoint.h"

namespace Trevalon {

enum class SpecialSegmentType { START, END, EMPTY };

/// One line of the segment catalogue.
struct LevelSegementsData {
    std::string prefabPath;
    LevelTheme theme = LevelTheme::JUNGLE;
    ProgressCheckpoint progressCheckpoint = ProgressCheckpoint::PROGRESS_START;
    /// Counts in the special list only.
    SpecialSegmentType specialSegmentType = SpecialSegmentType::START;
    bool isDisabled = false;

    /// For authoring tools; the game reads none of these.
    bool isCollapsed = false;
    float tempPriority = 0;
    float min = 0;
    float max = 0;
};

/// The segment catalogue, data/Data/LevelSegmentList.lua. Its order is part of what all clients of a race agree on.
class LevelSegmentList {
public:
    std::vector<LevelSegementsData> m_specialSegments;
    std::vector<LevelSegementsData> m_segments;

    static inline bool IsInitialized = false;

    /// Only the first call counts.
    static void Init(std::shared_ptr<LevelSegmentList> initData);
    /// Empty until there is one.
    static const LevelSegmentList& Get();
    static const std::vector<LevelSegementsData>& Segments() { return Get().m_segments; }
    static const std::vector<LevelSegementsData>& SpecialSegments() { return Get().m_specialSegments; }

    const std::vector<LevelSegementsData>& GetSegmentsCollection() const { return m_segments; }

private:
    static inline std::shared_ptr<LevelSegmentList> data;
};

} // namespace Trevalon
