#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// Cells of one size, filled row by row; with `rows` set, column by column.
class GridLayout : public LayoutGroup {
public:
    Vec2 cellSize{100};
    /// May be negative.
    Vec2 spacing{0};
    /// Set at most one. With neither, a row takes as many cells as fit.
    int columns = 0;
    int rows = 0;

protected:
    void Apply() override;
};

} // namespace engine
