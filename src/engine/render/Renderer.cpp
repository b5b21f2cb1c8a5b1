/*
 * Keeps the list of enabled renderers and decides the order in which they are painted. OnEnable
 * and OnDisable add and remove entries in constant time through the index that each renderer holds
 * of its own place, which leaves the list unordered; DrawInOrder therefore sorts whatever list it
 * is given, using IsBehind.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Painter.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Not owned. For each entry, active[r->m_activeIndex] == r must hold.
std::vector<Renderer*> active;

} // namespace

REFLECT_ENUM(SortingLayer, {"Background", SortingLayer::Background}, {"Default", SortingLayer::Default},
             {"Foreground", SortingLayer::Foreground}, {"UI", SortingLayer::UI}, {"Overlay", SortingLayer::Overlay});
REFLECT_ENUM(Blend, {"Alpha", Blend::Alpha}, {"Additive", Blend::Additive}, {"Opaque", Blend::Opaque});
REFLECT(Renderer, Component)
    .Field("sortingLayer", &Renderer::sortingLayer)
    .Field("sortingOrder", &Renderer::sortingOrder);

// An unknown name leaves the layer as it was.
void Renderer::SetSortingLayer(std::string_view name) {
    const auto layer = ParseEnum<SortingLayer>(name);
    if (!layer) return Log::Fault(fmt::format("There is no sorting layer \"{}\"", name));
    sortingLayer = *layer;
}

Rect Renderer::Bounds() const { return GetTransform()->LocalToWorld().Bounds(LocalBounds()); }

const std::vector<Renderer*>& Renderer::Active() { return active; }

// Reorders the caller's own list.
void Renderer::DrawInOrder(std::vector<Renderer*>& renderers, const Painter& painter) {
    std::ranges::sort(renderers, &IsBehind);
    for (Renderer* renderer : renderers) {
        Guarded([&] { renderer->Draw(painter.InSpace(renderer->GetTransform()->LocalToWorld())); });
    }
}

// Must stay a strict order, false for a renderer against itself, as the sort relies on it.
bool Renderer::IsBehind(const Renderer* a, const Renderer* b) {
    if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->TieBreaker() < b->TieBreaker();
}

bool Renderer::IsPartOfScreen() const {
    for (Transform* transform = GetTransform(); transform; transform = transform->Parent()) {
        if (RectTransform::Of(transform)) return true;
    }
    return false;
}

void Renderer::OnEnable() {
    if (m_activeIndex >= 0) return;
    m_activeIndex = active.size();
    active.push_back(this);
}

// The last entry fills the gap: disabling A in [A, B, C] leaves [C, B], with C's index now 0. The
// own index is cleared last, since for the last entry the line before would set it again.
void Renderer::OnDisable() {
    if (m_activeIndex < 0) return;
    active[m_activeIndex] = active.back();
    active[m_activeIndex]->m_activeIndex = m_activeIndex;
    active.pop_back();
    m_activeIndex = -1;
}

// Negated so that the lower z is in front: 2 gives -2, which is above the -5 of 5. At equal z the
// higher id wins.
std::pair<float, int> Renderer::TieBreaker() const { return {-GetTransform()->Position().z, InstanceId()}; }

} // namespace engine
