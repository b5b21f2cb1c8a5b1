/*
 * Lays out children one after another along a main axis, x for a row and y for a column, and
 * aligns each by itself on the other axis. A pass settles sizes first: preferred sizes, then
 * flexible shares of the room left, then its own rectangle. Positions come last because they
 * depend on all of these.
 */
#include "engine/ui/LinearLayout.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"

namespace engine {
namespace {

float FlexibleShare(const LayoutElement* element) { return element ? element->flexible : 0; }

} // namespace

REFLECT(LinearLayout, LayoutGroup)
    .Field("vertical", &LinearLayout::vertical)
    .Field("spacing", &LinearLayout::spacing)
    .Field("reversed", &LinearLayout::reversed)
    .Field("stretchChildren", &LinearLayout::stretchChildren);

void LinearLayout::Apply() {
    const int axis = MainAxis();
    std::vector<Item> items = Items();
    if (reversed) std::ranges::reverse(items);
    for (const Item& item : items) SizeItem(item);
    ShareSpareRoom(items);
    const Vec2 contentSize = ContentSize(items);
    FitTo(contentSize + PaddingSize());

    // Fitting may have changed the inner size across the axis, so children stretched to the old
    // one are sized again.
    for (const Item& item : items) {
        if (Stretches(item) && item.rect->Size()[1 - axis] != InnerSize()[1 - axis]) SizeItem(item);
    }

    float next = AlignedOffset(contentSize)[axis];
    for (const Item& item : items) {
        Vec2 offset = AlignedOffset(item.rect->Size());
        offset[axis] = next;
        Place(*item.rect, offset);
        next += item.rect->Size()[axis] + spacing;
    }
}

void LinearLayout::SizeItem(const Item& item) const {
    Vec2 size = item.rect->Size();
    if (item.element && item.element->preferredWidth >= 0) size.x = item.element->preferredWidth;
    if (item.element && item.element->preferredHeight >= 0) size.y = item.element->preferredHeight;
    const int across = 1 - MainAxis();
    if (Stretches(item)) size[across] = InnerSize()[across];
    item.rect->SetSizeDelta(size);
    // A flexible child's length is not settled yet; ShareSpareRoom applies its layouts once it is.
    if (FlexibleShare(item.element) <= 0) ApplyOn(*item.rect);
}

void LinearLayout::ShareSpareRoom(const std::vector<Item>& items) const {
    const int axis = MainAxis();
    // One spacing is added up front because the loop takes one off per child, though there is one
    // gap fewer. With 300 inside, spacing 10, a fixed child of 100 and shares of 1 and 3, room
    // ends at 180 and the two get 45 and 135.
    float room = InnerSize()[axis] + spacing;
    float shares = 0;
    for (const Item& item : items) {
        room -= spacing + (FlexibleShare(item.element) > 0 ? 0 : item.rect->Size()[axis]);
        shares += FlexibleShare(item.element);
    }
    for (const Item& item : items) {
        if (FlexibleShare(item.element) <= 0) continue;
        Vec2 size = item.rect->Size();
        size[axis] = std::max(room, 0.0f) * item.element->flexible / shares;
        item.rect->SetSizeDelta(size);
        ApplyOn(*item.rect);
    }
}

Vec2 LinearLayout::ContentSize(const std::vector<Item>& items) const {
    const int axis = MainAxis();
    Vec2 size(0);
    for (const Item& item : items) {
        size[axis] += item.rect->Size()[axis] + (&item == &items.front() ? 0 : spacing);
        // Stretched children take this size from the parent, so counting them would keep it from
        // shrinking.
        if (!Stretches(item)) size[1 - axis] = std::max(size[1 - axis], item.rect->Size()[1 - axis]);
    }
    return size;
}

bool LinearLayout::Stretches(const Item& item) const {
    return stretchChildren || (item.element && item.element->stretch);
}

} // namespace engine
