/*
 * Picks a hero's set of faces by id and writes the sprite for the current expression to the
 * renderer under the face bone. SetFace runs the whole chain: Load finds the model,
 * FindFaceRenderer the target, and SetExpression joins the two. Whether the face may change is
 * asked of the inventory each time, and the component disables itself when the answer is no.
 */
#include "game/characters/rig/FaceExpression.h"

#include <algorithm>

#include "engine/reflect/Reflect.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "game/characters/rig/FaceExpressionModel.h"
#include "game/characters/rig/Inventory.h"
#include "game/core/timing/Timer.h"

namespace Trevalon {

REFLECT(FaceExpression, Component)
    .Field("model", &FaceExpression::model)
    .Field("FaceRenderer", &FaceExpression::FaceRenderer)
    .Field("expression", &FaceExpression::expression)
    .Field("inventory", &FaceExpression::inventory)
    .Method("SetFace", &FaceExpression::SetFace)
    .Method("SetExpression", &FaceExpression::SetExpression);

namespace {
constexpr int kOrdersAboveHead = 15;
}

FaceExpression* FaceExpression::SetFace(std::string_view id) {
    if (!Ref(this)) return this;
    SetEnabled(IsAllowed());
    if (!IsEnabled()) return this;
    Load(id);
    FindFaceRenderer();
    SetExpression(expression);
    return this;
}

FaceExpression* FaceExpression::Load(std::string_view id) {
    const auto& models = FaceExpressionModel::GetSupported(false);
    const auto found = std::ranges::find(models, id, &FaceExpressionModel::id);
    // An unknown id clears the model, and SetExpression then does nothing until another is loaded.
    model = found == models.end() ? nullptr : *found;
    return this;
}

void FaceExpression::SetExpression(FaceExpressionType type) {
    SetEnabled(IsAllowed());
    if (!IsEnabled() || !model) return;
    // Stored before the lookup, so a type that this model lacks leaves the old sprite but is shown
    // once SetFace brings a model that has it.
    expression = type;
    const FaceExpressionEntry* entry = model->FindExpression(type);
    if (!entry) return;
    if (!FaceRenderer) FindFaceRenderer();
    if (FaceRenderer) FaceRenderer->sprite = entry->sprite;
}

void FaceExpression::ToggleExpressions(FaceExpressionType firstExp, FaceExpressionType secondExp, float changeTime) {
    SetExpression(firstExp);
    // The timer is tagged with the instance id, by which OnDisable stops it, so a disabled face
    // gets no late change.
    Timer::Wait(changeTime, Bind([this, secondExp] { SetExpression(secondExp); }))
        ->Tag(std::to_string(InstanceId()))
        ->Unique()
        ->Start();
}

void FaceExpression::SetSpriteRenderer(Ref<SpriteRenderer> renderer) {
    FaceRenderer = renderer;
    SetExpression(expression);
}

bool FaceExpression::IsAllowed() const {
    // No inventory means no; an inventory that has no model yet means yes.
    return inventory && (!inventory->model || inventory->model->AllowFaceAnimation);
}

void FaceExpression::FindFaceRenderer() {
    if (!inventory) inventory = GetComponent<Inventory>();
    const Ref<Transform> bone = inventory ? inventory->GetPart("bone_face") : nullptr;
    // The renderer is on the bone's first child. Without one, the previous FaceRenderer stays in
    // place.
    if (bone && bone->GetObject()->ChildCount() > 0) {
        FaceRenderer = bone->GetObject()->Child(0)->GetComponent<SpriteRenderer>();
    }
}

// A head at order 20 gives 35. The rig must have its "body_head" part by now.
int FaceExpression::GetHeadSortingDepth() const { return HeadRenderer()->sortingOrder + kOrdersAboveHead; }

int FaceExpression::GetHeadSortingID() const { return static_cast<int>(HeadRenderer()->sortingLayer); }

void FaceExpression::OnDisable() { Timer::StopAll(std::to_string(InstanceId())); }

Ref<SpriteRenderer> FaceExpression::HeadRenderer() const {
    return inventory->GetPart("body_head")->GetComponent<SpriteRenderer>();
}

} // namespace Trevalon
