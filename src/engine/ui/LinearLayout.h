#pragma once

#include "engine/ui/Layout.h"

namespace engine {

/// A row from left to right, or a column from top to bottom.
class LinearLayout : public LayoutGroup {
public:
    bool vertical = false;
    float spacing = 0;
    /// Puts the first child last.
    bool reversed = false;
    /// Makes the children as wide as the column, or as tall as the row.
    bool stretchChildren = false;

protected:
    void Apply() override;

private:
    void SizeItem(const Item& item) const;
    void ShareSpareRoom(const std::vector<Item>& items) const;
    Vec2 ContentSize(const std::vector<Item>& items) const;
    bool Stretches(const Item& item) const;
    int MainAxis() const { return vertical ? 1 : 0; }
};

} // namespace engine
