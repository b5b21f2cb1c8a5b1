/*
 * Draws and hit-tests the object trees of the enabled canvases, which `OnEnable` and `OnDisable`
 * keep in one shared list. Drawing visits children in order and hit testing in reverse, so what is
 * drawn last is hit first. An enabled canvas inside another is skipped by the outer walk and
 * handled by its own `Draw` and `HitTest`, which therefore gather the groups above it themselves.
 * At the end of a frame `UpdateAll` fits the scaled canvases to the window and then rebuilds the
 * layouts.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <ranges>

#include "engine/app/Loop.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Window.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

constexpr float kFarAway = 1e9f;

std::vector<Canvas*> enabledCanvases;
int enableCount = 0;

// After destruction, because a destroyed camera changes the view.
const LoopHook hook(Phase::FrameEnd, &Canvas::UpdateAll);

Affine ParentFrom(const Transform& transform) {
    return Affine::From(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
}

template <class Visit>
void ForEachWidget(const SceneObject& object, Visit visit) {
    for (Component* component : object.ComponentList()) {
        if (auto* widget = dynamic_cast<Widget*>(component); widget && widget->IsEnabled()) visit(*widget);
    }
}

/// Whether the canvas above walks into it.
bool BelongsToOuterCanvas(const SceneObject& child) {
    if (!child.IsActiveSelf()) return false;
    // A nested canvas that is disabled isn't in the list, so the outer canvas draws its children
    // as its own.
    return std::ranges::none_of(enabledCanvases, [&](const Canvas* canvas) { return canvas->GetObject() == &child; });
}

void CollectRenderers(const SceneObject& object, std::vector<Renderer*>& found) {
    for (Component* component : object.ComponentList()) {
        auto* renderer = dynamic_cast<Renderer*>(component);
        if (renderer && renderer->IsEnabled() && renderer->IsPartOfScreen()) found.push_back(renderer);
    }
}

void DrawObject(const SceneObject& object, Painter painter);

/// A rig or an effect, and then any UI that hangs from it.
void DrawWorldObject(SceneObject& root, const Painter& painter) {
    // Renderers of the whole subtree go into one list, so that they are ordered across objects and
    // not object by object. Children are pushed in reverse because the last one pushed is visited
    // first.
    std::vector<Renderer*> renderers;
    std::vector<const RectTransform*> rects;
    for (std::vector<const SceneObject*> open{&root}; !open.empty();) {
        const SceneObject& object = *open.back();
        open.pop_back();
        if (const RectTransform* rect = RectTransform::Of(&object)) {
            rects.push_back(rect);
            continue;
        }
        CollectRenderers(object, renderers);
        for (const SceneObject* child : object.ChildList() | std::views::reverse) {
            if (BelongsToOuterCanvas(*child)) open.push_back(child);
        }
    }
    Renderer::DrawInOrder(renderers, painter);
    for (const RectTransform* rect : rects) {
        // The painter knows nothing of the plain transforms between the last rect and this one, so
        // the mapping is built afresh from the screen.
        DrawObject(*rect->GetObject(), painter.InScreenSpace().Within(Canvas::ScreenFrom(*rect)));
    }
}

void DrawObject(const SceneObject& object, Painter painter) {
    // Every widget affects the painter before one of them draws, so their order on the object
    // doesn't matter. The painter is this call's own copy: children inherit the effects, siblings
    // don't.
    ForEachWidget(object, [&](const Widget& widget) { widget.Affect(painter); });
    if (painter.IsTransparent()) return;
    ForEachWidget(object, [&](Widget& widget) { widget.Draw(painter); });
    std::vector<Renderer*> renderers;
    CollectRenderers(object, renderers);
    Renderer::DrawInOrder(renderers, painter);

    for (SceneObject* child : object.ChildList()) {
        if (!BelongsToOuterCanvas(*child)) continue;
        if (const RectTransform* rect = RectTransform::Of(child)) {
            DrawObject(*child, painter.Within(ParentFrom(*rect)));
        } else {
            DrawWorldObject(*child, painter);
        }
    }
}

SceneObject* HitWithin(SceneObject& object, const Affine& screenFromLocal, Vec2 screenPoint) {
    // A scale of 0 on an axis can't be inverted. `admits` then starts out false, and whatever
    // follows from `point` is discarded.
    const bool isFlat = screenFromLocal.xAxis == Vec2(0) || screenFromLocal.yAxis == Vec2(0);
    const Vec2 point = screenFromLocal.Inverse().Point(screenPoint);
    bool admits = !isFlat;
    bool catches = false;
    ForEachWidget(object, [&](const Widget& widget) {
        // All widgets must admit the point, but one is enough to catch it. A refusal shuts out the
        // children too.
        admits = admits && widget.Admits(point);
        catches = catches || widget.Catches(point);
    });
    if (!admits) return nullptr;

    for (SceneObject* child : object.ChildList() | std::views::reverse) {
        if (!BelongsToOuterCanvas(*child)) continue;
        SceneObject* hit = HitWithin(*child, screenFromLocal * ParentFrom(*child->GetTransform()), screenPoint);
        if (hit) return hit;
    }
    return catches ? &object : nullptr;
}

std::vector<const CanvasGroup*> GroupsAbove(const SceneObject& object) {
    std::vector<const CanvasGroup*> groups;
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        if (const auto group = above->GetComponent<CanvasGroup>(); group && group->IsEnabled()) groups.push_back(group);
    }
    return groups;
}

} // namespace

REFLECT(Canvas, Renderer);
REFLECT(CanvasScaler, Component).Field("referenceResolution", &CanvasScaler::referenceResolution);

void Canvas::UpdateAll() {
    // Fitting sets the size of the canvas, which the layouts then build on.
    for (const Canvas* canvas : enabledCanvases) {
        if (const auto scaler = canvas->GetComponent<CanvasScaler>()) scaler->Fit();
    }
    Layout::RebuildAll();
}

std::vector<Canvas*> Canvas::FrontToBack() {
    std::vector<Canvas*> canvases = enabledCanvases;
    // Sorting the reversed view from back to front leaves the vector itself from front to back.
    std::ranges::sort(canvases | std::views::reverse, &IsBehind);
    return canvases;
}

Affine Canvas::ScreenFrom(const Transform& transform) {
    if (const auto scaler = transform.GetComponent<CanvasScaler>()) {
        // The climb ends at a scaler, without regard to the camera or to whether `Fit` has run
        // since the window changed. In a window of 1920 by 1080 the origin lies at (960, 540).
        return Affine::From(Window::Size() / 2.0f, 0, Vec2(scaler->ScaleFactor()));
    }
    const Transform* parent = transform.Parent();
    return (parent ? ScreenFrom(*parent) : Camera::MainScreenFromWorld()) * ParentFrom(transform);
}

Ref<SceneObject> Canvas::HitTest(Vec2 screenPoint) const {
    if (!std::ranges::all_of(GroupsAbove(*GetObject()), &CanvasGroup::blocksRaycasts)) return nullptr;
    return HitWithin(*GetObject(), ScreenFrom(*GetTransform()), screenPoint);
}

Rect Canvas::Bounds() const { return {-kFarAway, -kFarAway, 2 * kFarAway, 2 * kFarAway}; }

void Canvas::Draw(const Painter& painter) {
    Painter onCanvas = painter.InScreenSpace().Within(ScreenFrom(*GetTransform()));
    for (const CanvasGroup* group : GroupsAbove(*GetObject())) group->Affect(onCanvas);
    DrawObject(*GetObject(), onCanvas);
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    m_enabledAt = ++enableCount;
    enabledCanvases.push_back(this);
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    // The list holds bare pointers, so a canvas must leave it before it goes away.
    std::erase(enabledCanvases, this);
}

float CanvasScaler::ScaleFactorFor(Vec2 resolution) {
    // The smaller ratio lets the whole resolution fit: 1280 by 960 in a window of 1920 by 1080
    // gives the lesser of 1.5 and 1.125.
    return std::min(Window::Width() / resolution.x, Window::Height() / resolution.y);
}

void CanvasScaler::Fit() {
    RectTransform* rect = RectTransform::Of(GetTransform());
    if (!rect) return;
    const Affine worldFromScreen = Camera::MainScreenFromWorld().Inverse();
    const Ref<Camera> camera = Camera::Main();
    const Vec2 center = camera ? Vec2(camera->GetTransform()->Position()) : Vec2(0);
    const Vec2 parentScale = rect->Parent() ? Vec2(rect->Parent()->WorldScale()) : Vec2(1);
    // World units per pixel times pixels per canvas unit, with the parent's scale divided out. At
    // 0.01 units per pixel and a factor of 1.5 it is 0.015, so a window 1920 wide gives a canvas
    // of 1280 that spans 19.2 units, the full view.
    const Vec3 scale(worldFromScreen.xAxis.x * ScaleFactor() / parentScale, 1);

    rect->SetPivot({0.5f, 0.5f});
    rect->SetSize(Window::Size() / ScaleFactor());
    if (rect->LocalScale() != scale) rect->SetLocalScale(scale);
    if (Vec2(rect->Position()) != center) rect->SetPosition({center, rect->Position().z});
}

} // namespace engine
