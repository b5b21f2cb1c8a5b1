/*
 * Works out the cells per line, fits its own rectangle to them, and only then aligns and places
 * the cells, as the alignment depends on the fitted size.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(GridLayout, LayoutGroup)
    .Field("cellSize", &GridLayout::cellSize)
    .Field("spacing", &GridLayout::spacing)
    .Field("columns", &GridLayout::columns)
    .Field("rows", &GridLayout::rows);

void GridLayout::Apply() {
    const std::vector<Item> items = Items();
    const int count = items.size();
    const Vec2 step = cellSize + spacing;
    // The last cell needs no spacing after it, so one is added: a width of 320 with cells of 100
    // and spacing 10 gives 330 / 110 = 3. The 0.01 absorbs rounding.
    const int fitting = step.x > 0 ? static_cast<int>((InnerSize().x + spacing.x + 0.01f) / step.x) : count;
    // At least one, or a rectangle narrower than a cell would cause a division by zero.
    const int perLine = std::max(1, std::min(count, rows > 0 ? rows : columns > 0 ? columns : fitting));
    const auto oriented = [&](int inLine, int line) { return rows > 0 ? Vec2(line, inLine) : Vec2(inLine, line); };

    const Vec2 contentSize = count == 0 ? Vec2(0) : oriented(perLine, (count + perLine - 1) / perLine) * step - spacing;
    FitTo(contentSize + PaddingSize());
    const Vec2 corner = AlignedOffset(contentSize);
    for (int i = 0; i < count; ++i) {
        items[i].rect->SetSizeDelta(cellSize);
        Place(*items[i].rect, corner + oriented(i % perLine, i / perLine) * step);
    }
}

} // namespace engine
