#pragma once

#include <vector>

#include "engine/render/TextStyle.h"
#include "engine/ui/Widget.h"

namespace engine {

/// Tells the row, column or grid above how to treat its object.
class LayoutElement : public Widget {
public:
    /// Negative leaves the rectangle's own size.
    float preferredWidth = -1;
    float preferredHeight = -1;
    /// Its share of the room that is left over along a row or column.
    float flexible = 0;
    /// As wide as the column, or as tall as the row.
    bool stretch = false;
    bool ignoreLayout = false;
};

/// Sizes its own rectangle or places its children, at the end of every frame. Disabling it freezes them where they are.
class Layout : public Widget {
public:
    /// Whether its own rectangle takes the size of its content.
    bool fitWidth = false;
    bool fitHeight = false;

    /// Lays out the rectangle and everything below it now.
    static void Rebuild(RectTransform& root);
    static void RebuildAll();

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void Apply() = 0;
    /// Applies the layouts on that object.
    static void ApplyOn(const RectTransform& rect);
    void FitTo(Vec2 contentSize);

private:
    /// By the layout above, in the current `RebuildAll`.
    bool m_isApplied = false;
};

/// Sizes its rectangle to the label or image on the same object.
class ContentFitter : public Layout {
protected:
    void Apply() override;
};

/// Places the active children, anchoring them at its top left corner.
class LayoutGroup : public Layout {
public:
    /// Left, top, right, bottom.
    Vec4 padding{0};
    Alignment alignment = Alignment::Center;

protected:
    struct Item {
        RectTransform* rect;
        const LayoutElement* element;
    };

    std::vector<Item> Items() const;
    Vec2 PaddingSize() const { return {padding.x + padding.z, padding.y + padding.w}; }
    Vec2 InnerSize() const { return GetRectTransform()->Size() - PaddingSize(); }
    /// Offsets run right and down from the top left corner within the padding.
    Vec2 AlignedOffset(Vec2 size) const;
    void Place(RectTransform& child, Vec2 offset) const;
};

} // namespace engine
