#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"
#include "game/core/Prelude.h"

namespace engine {
class Button;
class RectTransform;
class ScrollView;
} // namespace engine

namespace Trevalon {

/// The swipeable strip of one store category. It sits beside a ScrollView, keeps one item in the middle, and announces
/// each newly centred one with "ITEM_SELECTED". The content must rest with its first item in the middle.
class ShopItemCarrousel : public Component, public IDragHandler {
public:
    /// Both optional.
    Ref<Button> prevButton;
    Ref<Button> nextButton;
    float horizontalSpace = 50;
    bool IsHorizontal = true;
    /// The screen that the events name.
    std::string ItemsView;
    std::string ItemsCategory;

    void Init();
    /// Neither moves nor announces. An unknown id changes nothing.
    void SetDefaultSelected(const std::string& id);
    /// Moves to the selection, or else to the first item, and announces it.
    void InitDefault();
    /// Moves to that item without announcing it.
    void Center(const std::string& id);
    void PrevElement() { Step(-1); }
    void NextElement() { Step(1); }
    /// Takes the items down.
    void OnDestroyTab();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent&) override { m_isSnapping = false; }
    void OnEndDrag(const PointerEvent& event) override;

private:
    static constexpr int kNone = -1;

    void OnUpdate() override;
    void PopulateItems();
    void InitCarrousel();
    void ForceRebuildLayout();
    /// With `force` it also announces an item that is selected already.
    void SnapTo(int idx, bool force);
    void Step(int direction);
    int FindSnapElement(float dragOffset) const;
    void UpdateScale(int selected);
    int Axis() const { return IsHorizontal ? 0 : 1; }

    Ref<RectTransform> content;
    float elementWidth = 0;
    float elementHeight = 0;
    std::vector<Ref<RectTransform>> elements;
    int lastSelectedIdx = kNone;
    bool m_isSnapping = false;
    Vec2 m_snapPosition{0};
    Vec2 snapDampVel{0};
    Vec2 m_startDragPosition{0};
    double m_startDragTime = 0;
};

} // namespace Trevalon
