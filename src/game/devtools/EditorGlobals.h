#pragma once

namespace Trevalon {

/// The measures and folders of level authoring. Lengths are world units.
struct EditorGlobals {
    static constexpr auto SEGMENT_EMPTY_NAME = "EmptySegment.lua";
    static constexpr auto SEGMENTS_PATH = "Assets/LevelEditor/Level/Segments";
    static constexpr auto SEGMENTS_SPECIAL_PATH = "Assets/LevelEditor/Level/SpecialSegments";
    static constexpr auto SEGMENTS_ITEMS_PATH = "Assets/LevelEditor/Level/Items";
    static constexpr int SEGMENTS_DIFF_COUNT = 3;
    static constexpr float SEGMENT_SHORT_LENGTH = 150;
    static constexpr float SEGMENT_LONG_LENGTH = 200;
    static constexpr float SEGMENT_ELEVATION_MAX = 60;
    /// How far a trigger's box reaches into the screen.
    static constexpr float COLLIDER_DEPTH = 6;
    static constexpr int MAX_STARS_PER_SEGMENT = 40;
};

} // namespace Trevalon
