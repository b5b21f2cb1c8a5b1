/*
 * Sizes and places rectangles from their content. Enabled layouts register themselves in one list,
 * which `RebuildAll` works through from the outermost inwards. A group's `Apply` can build on the
 * helpers here: `Items` collects the children and re-anchors them, `FitTo` sizes the group, and
 * `AlignedOffset` and `Place` then put each child in its spot.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"

namespace engine {
namespace {

std::vector<Layout*> enabledLayouts;

int DepthOf(const Transform* transform) { return transform ? 1 + DepthOf(transform->Parent()) : 0; }

} // namespace

REFLECT(LayoutElement, Widget)
    .Field("preferredWidth", &LayoutElement::preferredWidth)
    .Field("preferredHeight", &LayoutElement::preferredHeight)
    .Field("flexible", &LayoutElement::flexible)
    .Field("stretch", &LayoutElement::stretch)
    .Field("ignoreLayout", &LayoutElement::ignoreLayout);
REFLECT(Layout, Widget).Field("fitWidth", &Layout::fitWidth).Field("fitHeight", &Layout::fitHeight);
REFLECT(ContentFitter, Layout);
REFLECT(LayoutGroup, Layout).Field("padding", &LayoutGroup::padding).Field("alignment", &LayoutGroup::alignment);

void Layout::Rebuild(RectTransform& root) {
    for (const Ref<Layout>& layout : root.GetComponentsInChildren<Layout>()) {
        if (layout->IsEnabled()) layout->Apply();
    }
}

/// Outer layouts go first, since they decide how much room the inner ones have.
void Layout::RebuildAll() {
    std::vector<std::pair<int, Layout*>> byDepth;
    for (Layout* layout : enabledLayouts) {
        layout->m_isApplied = false;
        byDepth.emplace_back(DepthOf(layout->GetTransform()), layout);
    }
    // Stable, so that layouts of equal depth keep the order in which they were enabled.
    std::ranges::stable_sort(byDepth, {}, &std::pair<int, Layout*>::first);
    for (const auto& entry : byDepth) {
        // An earlier layout in this pass may already have applied this one through `ApplyOn`.
        if (!entry.second->m_isApplied) Guarded([&] { entry.second->Apply(); });
    }
}

void Layout::OnEnable() { enabledLayouts.push_back(this); }

void Layout::OnDisable() { std::erase(enabledLayouts, this); }

void Layout::ApplyOn(const RectTransform& rect) {
    for (Component* component : rect.GetObject()->ComponentList()) {
        if (auto* layout = dynamic_cast<Layout*>(component); layout && layout->IsEnabled()) {
            // `RebuildAll` skips a marked layout whose turn is still to come, so it is not applied
            // twice.
            layout->m_isApplied = true;
            layout->Apply();
        }
    }
}

void Layout::FitTo(Vec2 contentSize) {
    if (!fitWidth && !fitHeight) return;
    RectTransform* rect = GetRectTransform();
    rect->SetSize({fitWidth ? contentSize.x : rect->Width(), fitHeight ? contentSize.y : rect->Height()});
}

void ContentFitter::Apply() {
    const Ref<Graphic> graphic = GetComponent<Graphic>();
    if (!graphic) return;
    // The width comes first, because the height of a wrapped text depends on it.
    const float width = fitWidth ? graphic->PreferredWidth() : GetRectTransform()->Width();
    FitTo({width, graphic->PreferredHeightAt(width)});
}

// Changes the children as well as listing them: each one listed is anchored to the parent's top
// left corner, as `Place` expects. Inactive children and those that ignore the layout stay
// untouched.
std::vector<LayoutGroup::Item> LayoutGroup::Items() const {
    std::vector<Item> items;
    for (const SceneObject* child : GetObject()->ChildList()) {
        RectTransform* rect = child->IsActiveSelf() ? RectTransform::Of(child) : nullptr;
        if (!rect) continue;
        const LayoutElement* element = child->GetComponent<LayoutElement>();
        if (element && !element->IsEnabled()) element = nullptr;
        if (element && element->ignoreLayout) continue;

        // Read before the anchors move, since a stretched child's size depends on them; set again
        // below, it survives the change.
        const Vec2 size = glm::max(rect->Size(), 0.0f);
        constexpr Vec2 kTopLeft{0, 1};
        rect->SetAnchorMin(kTopLeft);
        rect->SetAnchorMax(kTopLeft);
        rect->SetSizeDelta(size);
        items.push_back({rect, element});
    }
    return items;
}

// The alignment point counts upwards and the offset downwards from the top, hence the flip. With
// 300 x 200 of room, content of 100 x 50 and the point (0.5, 1), the offset is (100, 0).
Vec2 LayoutGroup::AlignedOffset(Vec2 size) const {
    const Vec2 place = AlignmentPoint(alignment);
    return (InnerSize() - size) * Vec2(place.x, 1 - place.y);
}

// The offset runs down from the top left inside the padding, while y points up. The position is
// that of the pivot, so its share of the size is added: with 10 of padding on both axes and no
// offset, a child of 100 x 40 has its lower left corner at (10, -50) and a central pivot at (60,
// -30).
void LayoutGroup::Place(RectTransform& child, Vec2 offset) const {
    const Vec2 corner(padding.x + offset.x, -padding.y - offset.y - child.Height());
    child.SetAnchoredPosition(corner + child.Size() * child.Pivot());
}

} // namespace engine
