#pragma once

#include <array>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// How high the screen is already covered by opaque shapes, going through a frame from front to back. A landscape is
/// layers that hide each other's feet, so leaving out what lies below this line saves most of its painting.
///
/// It is known for the middle of each column of pixels, as that is where a shape paints a pixel or not, so that even a
/// gap of one pixel between shapes shows what lies behind.
///
/// A frame holds a thousand and more upright rectangles, so one horizon serves frame after frame and keeps the memory
/// of its working lists.
class Horizon {
public:
    /// Nothing covered yet, over a screen this wide.
    void Reset(float screenWidth);

    /// Cuts the hidden lower part off the batch's upright rectangles. A wide one over a ragged line is split into
    /// pieces that are each cut at their own height, where that saves more painting than the seams cost.
    void Crop(DrawList::Batch& batch);
    /// Raises the line by an opaque batch.
    void Raise(const DrawList::Batch& batch);
    /// Counts a solid rectangle of a blended shape, such as the middle of a statue, in front of what is raised next:
    /// it raises the line once the line reaches its bottom. What it hides is left out of the shapes behind it, so
    /// that without it the line would stop below the gap that they leave there.
    void Cover(const Rect& hiding);

private:
    /// Columns [left, right) of an upright rectangle, cut off at `bottom`.
    struct Piece {
        float left, right, bottom;
    };
    /// Neighbouring units of a rectangle's width, between seams that pieces may have, that show the same height.
    struct Run {
        float left, lowest, shown;
    };
    /// The part of the middle lines of some neighbouring columns that a shape covers.
    struct Stretch {
        int first, end;
        float bottom, top;
    };

    /// Into `m_pieces`, last first: the pieces of an upright rectangle that together cover what shows of it above
    /// the line for the least cost.
    void FindPieces(float left, float right, float bottom, float top);
    static void AddPiece(DrawList::Batch& batch, const std::array<DrawList::Vertex, 4>& corners, const Piece& piece,
                         std::vector<int>& indices);
    /// Sorts the narrow stretches into their columns, each column's from the bottom up.
    void SortByColumn();
    /// Whether joining the wide stretches, or the narrow ones, to the line raised it anywhere.
    bool JoinWide();
    bool JoinNarrow();
    float LowestBetween(float left, float right) const;
    float HighestBetween(float left, float right) const;

    std::vector<float> m_heights;
    float m_highest = 0;
    std::vector<int> m_indices;
    std::vector<Piece> m_pieces;
    std::vector<Run> m_runs;
    std::vector<float> m_seams, m_shown, m_cost;
    std::vector<int> m_start;
    /// Of the batch being raised: stretches wider than a column, and those of one column.
    std::vector<Stretch> m_wide, m_narrow;
    std::vector<Stretch> m_covering;
    std::vector<float> m_bottoms, m_tops;
    std::vector<int> m_columnStarts, m_filled;
    std::vector<std::pair<float, float>> m_byColumn;
};

} // namespace engine
