/*
 * Shows the store items of one category as a strip that always comes to rest with one item in the
 * middle. Init builds the icons and forgets the old selection, so SetDefaultSelected belongs after
 * it, and InitDefault then lays the strip out and announces the choice. Taps, arrow buttons and
 * drags all end in SnapTo, which sets a target and a selection; OnUpdate moves the content there
 * frame by frame. The index lastSelectedIdx refers to the order of elements.
 */
#include "game/screens/home/ShopItemCarrousel.h"

#include "engine/app/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/pools/R.h"
#include "game/economy/ledger/Store.h"
#include "game/economy/ledger/VirtualItem.h"
#include "game/screens/ShopEvent.h"
#include "game/shell/ui/UISprites.h"

namespace Trevalon {
namespace {

constexpr float kSelectedScale = 1.2f;
constexpr float kSnapSeconds = 0.05f;
constexpr float kArrivedWithin = 0.1f;
// A drag is a flick if it is shorter than this time and longer than the distance below.
constexpr double kFlickSeconds = 0.15;
constexpr float kFlickDistance = 60;

} // namespace

REFLECT(ShopItemCarrousel, Component)
    .Field("prevButton", &ShopItemCarrousel::prevButton)
    .Field("nextButton", &ShopItemCarrousel::nextButton)
    .Field("horizontalSpace", &ShopItemCarrousel::horizontalSpace)
    .Field("IsHorizontal", &ShopItemCarrousel::IsHorizontal)
    .Field("ItemsView", &ShopItemCarrousel::ItemsView)
    .Field("ItemsCategory", &ShopItemCarrousel::ItemsCategory)
    .Method("OnDestroyTab", &ShopItemCarrousel::OnDestroyTab);

void ShopItemCarrousel::Init() {
    // Clears the icons and handlers of an earlier call, so Init can be repeated.
    OnDestroyTab();
    content = GetComponent<ScrollView>()->content;
    PopulateItems();
    InitCarrousel();
    if (prevButton) prevButton->onClick.Set(Bind(&ShopItemCarrousel::PrevElement));
    if (nextButton) nextButton->onClick.Set(Bind(&ShopItemCarrousel::NextElement));
}

void ShopItemCarrousel::PopulateItems() {
    // Must be gone at once, because InitCarrousel collects the children right afterwards and would
    // pick up the old ones.
    for (const Ref<SceneObject> child : content->GetObject()->Children()) child->DestroyImmediate();
    for (const auto& item : Store::GetItemsByCategory(ItemsCategory)) {
        const Ref<SceneObject> icon = AssetPool::GetInto(R::ShopCharacterIcon, content->GetObject());
        // The name doubles as the item's id: SetDefaultSelected searches by it and SnapTo sends it
        // to the listeners.
        icon->SetName(item->ItemID);
        icon->Find("Icon/Face")->GetComponent<Image>()->sprite = UISprites::Get("Character", "icon_" + item->ItemID);
    }
}

// Gathers the icons in child order and ties each button to its index. One width and height serve
// for the whole strip, so the icons are expected to be of equal size.
void ShopItemCarrousel::InitCarrousel() {
    for (const Ref<LayoutElement> item : content->GetComponentsInChildren<LayoutElement>(Search::IncludeInactive)) {
        const int index = static_cast<int>(elements.size());
        elementWidth = item->preferredWidth;
        elementHeight = item->preferredHeight;
        elements.push_back(item->GetRectTransform());
        item->GetComponent<Button>()->onClick.Set(Bind([this, index] {
            if (index != lastSelectedIdx) SnapTo(index, true);
        }));
    }
}

void ShopItemCarrousel::SetDefaultSelected(const std::string& id) {
    const auto found = std::ranges::find_if(elements, [&](auto element) { return element->Name() == id; });
    if (found != elements.end()) lastSelectedIdx = static_cast<int>(found - elements.begin());
}

void ShopItemCarrousel::InitDefault() {
    // SnapTo reads the positions of the icons, which are only right once the layout has been
    // rebuilt.
    ForceRebuildLayout();
    if (elements.empty()) return;
    // Forced, because SetDefaultSelected may already have stored this index, and the listeners
    // would then hear nothing.
    SnapTo(std::max(lastSelectedIdx, 0), true);
}

// Moves the strip without announcing it: the index is stored first, so SnapTo sees no change. An
// unknown id centres the current selection again.
void ShopItemCarrousel::Center(const std::string& id) {
    SetDefaultSelected(id);
    Step(0);
}

void ShopItemCarrousel::ForceRebuildLayout() { Layout::Rebuild(*content); }

// The index must be within elements. Listeners are told of a new selection, or of the same one if
// forced.
void ShopItemCarrousel::SnapTo(int idx, bool force) {
    const Ref<RectTransform> element = elements[idx];
    const float firstCentre = IsHorizontal ? elementWidth / 2 : -elementHeight / 2;
    // The content moves against the item's place. With icons 200 wide and an item centred at 500,
    // the target is 100 - 500 = -400, which puts it where the first one sits at rest.
    m_snapPosition[Axis()] = firstCentre - element->AnchoredPosition()[Axis()];
    m_isSnapping = true;
    const bool isNew = std::exchange(lastSelectedIdx, idx) != idx;
    UpdateScale(idx);
    if (!isNew && !force) return;
    ShopEvent::Emit(ShopEvent::ITEM_SELECTED, this,
                    {.inventoryID = element->Name(), .inventoryCategory = ItemsCategory, .view = ItemsView});
}

void ShopItemCarrousel::Step(int direction) {
    // Stops at both ends instead of wrapping round. With nothing selected it does nothing.
    if (lastSelectedIdx != kNone) SnapTo(std::clamp<int>(lastSelectedIdx + direction, 0, elements.size() - 1), false);
}

void ShopItemCarrousel::OnUpdate() {
    if (!m_isSnapping) return;
    Vec2 position = content->AnchoredPosition();
    if (std::abs(position[Axis()] - m_snapPosition[Axis()]) <= kArrivedWithin) {
        // Lands exactly on the target. m_isSnapping stays set, so the content is held there until
        // a drag begins.
        position = m_snapPosition;
    } else {
        for (const int axis : {0, 1}) {
            position[axis] =
                SmoothDamp(position[axis], m_snapPosition[axis], snapDampVel[axis], kSnapSeconds, Time::Delta());
        }
    }
    content->SetAnchoredPosition(position);
}

void ShopItemCarrousel::UpdateScale(int selected) {
    for (int i = 0; i < std::ssize(elements); ++i) elements[i]->SetLocalScale(Vec3(i == selected ? kSelectedScale : 1));
}

// Compares distances without sign, since positions run negative down a vertical strip. Of two
// equally near items the earlier wins.
int ShopItemCarrousel::FindSnapElement(float dragOffset) const {
    const auto distance = [&](auto element) {
        return std::abs(dragOffset - std::abs(element->AnchoredPosition()[Axis()]));
    };
    return static_cast<int>(std::ranges::min_element(elements, {}, distance) - elements.begin());
}

void ShopItemCarrousel::OnBeginDrag(const PointerEvent&) {
    if (elements.empty()) return;
    // Otherwise OnUpdate would pull the content back from under the finger.
    m_isSnapping = false;
    m_startDragPosition = content->AnchoredPosition();
    m_startDragTime = Time::Now();
    // Matches no index, so every icon returns to normal size during the drag.
    UpdateScale(kNone);
}

void ShopItemCarrousel::OnEndDrag(const PointerEvent&) {
    if (elements.empty()) return;
    // Later items come to the middle by going left, or up.
    const float onwards = IsHorizontal ? -1 : 1;
    const float offset = onwards * content->AnchoredPosition()[Axis()];
    const float travelled = offset - onwards * m_startDragPosition[Axis()];
    // A flick moves one item on from the last selection, however far it went: 80 to the left
    // within 0.1 seconds steps to the next.
    if (Time::Now() - m_startDragTime < kFlickSeconds && std::abs(travelled) > kFlickDistance)
        return Step(travelled > 0 ? 1 : -1);

    const float length = elements.size() * (IsHorizontal ? elementWidth : elementHeight + horizontalSpace);
    const float half = (IsHorizontal ? elementWidth : elementHeight) / 2;
    // With icons 200 wide and the content at -230, the offset is 230 and the middle lies at 330.
    // Of the centres 100, 300 and 500 the second is nearest. Dragging past the start clamps to 0
    // and gives the first item.
    SnapTo(FindSnapElement(std::clamp(offset, 0.f, length) + half), false);
}

void ShopItemCarrousel::OnDestroyTab() {
    if (prevButton) prevButton->onClick.Clear();
    if (nextButton) nextButton->onClick.Clear();
    // The list is emptied before the icons are destroyed, so it never holds one that is gone.
    for (const Ref<RectTransform> element : std::exchange(elements, {})) element->GetObject()->DestroyImmediate();
    lastSelectedIdx = kNone;
    m_isSnapping = false;
    content = nullptr;
}

} // namespace Trevalon
