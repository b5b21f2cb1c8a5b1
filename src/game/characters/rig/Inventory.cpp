/*
 * Hangs a model's part templates on the bones of a rig and switches between them by named states.
 * Load removes the old model's parts, attaches the new ones and closes the hands. Each rig works
 * on its own clones of the model's states, and MapPart ties these to the objects actually present,
 * so cloning comes before mapping and mapping before SetState. Parts are looked up by object name
 * throughout, both to attach and to remove.
 */
#include "game/characters/rig/Inventory.h"

#include <algorithm>

#include "engine/app/Log.h"
#include "engine/app/Random.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "game/shell/AnimationActionEvent.h"
#include "game/shell/Globals.h"

namespace Trevalon {

REFLECT(Inventory, Component)
    .Field("model", &Inventory::model)
    .Field("lastSwitchState", &Inventory::lastSwitchState)
    .Method("Load", &Inventory::Load)
    .Method("SetState", &Inventory::SetState)
    .Method("EmitActionEvent", &Inventory::EmitActionEvent);

namespace {

bool NameContains(const SceneObject& object, std::string_view text) {
    return object.Name().find(text) != std::string::npos;
}

// "body_head" passes, while "bone_head" and "body_head_null" do not.
bool IsDefaultBodyPart(const SceneObject& object) {
    return object.Name().starts_with("body_") && !NameContains(object, "bone_") && !NameContains(object, "_null");
}

} // namespace

// A copy of a dressed rig, like the figure on the podium, arrives with its parts and must switch its own.
void Inventory::OnCreate() {
    if (!model) return;
    CloneStates();
    for (const auto& object : GetObject()->Descendants()) {
        // Default body parts join the states only when the model shows them, the same rule as in
        // SetDefaultBodyVisibility.
        if (model->UseDefaultBody || !IsDefaultBodyPart(*object)) MapPart(object);
    }
}

Inventory* Inventory::Load(std::string_view id) {
    if (id.empty()) {
        Log::Error("Attempt to load an Empty Inventory");
        return this;
    }
    // Fetched before anything is removed, so a failed load leaves the present look whole.
    auto next = InventoryModel::Load(id);
    if (!next) {
        Log::Error(fmt::format("Character can not load Inventory with id: {}", id));
        return this;
    }
    // Has to run while `model` is still the old one, since its items give the names of the parts
    // to remove.
    DetachInventory();
    model = std::move(next);
    AttachInventory();
    // AttachInventory has just applied the last state again; this replaces it with closed hands.
    SetState(AnimationActionEvent::HAND_CLOSE_BOTH);
    return this;
}

void Inventory::SetState(std::string_view id) {
    if (m_states.empty()) return;
    const auto state = std::ranges::find(m_states, id, &InventoryState::id);
    if (state != m_states.end()) state->ApplyChanges();
    // Remembered even when no state matched, so that AttachInventory can apply it under a model
    // that has it.
    lastSwitchState = id;
}

void Inventory::EmitActionEvent(AnimationActionEventTypes eventType) {
    if (!model) return;
    const char* name = AnimationActionEvent::TypeToString(eventType);
    // The hands switch before the event goes out, so listeners find the rig in its new state.
    SetState(name);
    AnimationActionEvent::Emit(name, this);
}

void Inventory::AttachInventory() {
    if (!model) return;
    CloneStates();
    // The states must be cloned by now, because AttachParts maps each new part into them.
    for (const InventorySet& set : model->items) AttachParts(set.id, set.items);
    SetDefaultBodyVisibility(model->UseDefaultBody);
    if (!lastSwitchState.empty()) SetState(lastSwitchState);
}

void Inventory::DetachInventory() {
    if (!model) return;
    // Default body parts stay on the rig; the next AttachInventory shows or hides them.
    for (const InventorySet& set : model->items) DetachParts(set.items);
}

void Inventory::AttachParts(std::string_view target, const std::vector<Template>& parts) {
    for (const Template& part : parts) {
        if (const auto instance = AttachPart(target, part)) MapPart(instance);
    }
}

void Inventory::AttachParts(std::string_view target) {
    if (const auto* parts = GetPartsByTargetId(target)) AttachParts(target, *parts);
}

void Inventory::DetachParts(const std::vector<Template>& parts) {
    for (const Template& part : parts) {
        if (part) RemovePart(part.Name());
    }
}

void Inventory::DetachParts(std::string_view target) {
    if (const auto* parts = GetPartsByTargetId(target)) DetachParts(*parts);
}

Ref<SceneObject> Inventory::AttachPart(std::string_view target, const Template& part) {
    const auto bone = GetObject()->FindDescendant(target);
    // A missing bone or an empty template gives null, and AttachParts then has nothing to map.
    if (!bone || !part) return nullptr;
    const auto instance = part.Instantiate();
    instance->SetParent(bone, Keep::LocalPlacement);
    // The instance takes the template's name because DetachParts later searches for exactly that.
    instance->SetName(part.Name());
    instance->SetLayer(Layer(Globals::LAYER_NAME_PLAYER));
    return instance;
}

void Inventory::RemovePart(std::string_view target_id) {
    // Destroyed at once, so that a new part of the same name, attached right after, is the one
    // that lookups find.
    if (const auto part = GetObject()->FindDescendant(target_id)) part->DestroyImmediate();
}

Ref<Transform> Inventory::GetPart(std::string_view target_id) const {
    const auto part = GetObject()->FindDescendant(target_id);
    return part ? part->GetTransform() : nullptr;
}

const std::vector<Template>* Inventory::GetPartsByTargetId(std::string_view target) const {
    if (!model) return nullptr;
    const auto set = std::ranges::find(model->items, target, &InventorySet::id);
    return set == model->items.end() ? nullptr : &set->items;
}

std::vector<Ref<SceneObject>> Inventory::GetPartsContaining(std::string_view keyword) const {
    auto parts = GetObject()->Descendants();
    // Bones are left out: "head" can give "body_head" but not "bone_head".
    std::erase_if(parts, [&](const auto& p) { return p->Name().starts_with("bone") || !NameContains(*p, keyword); });
    return parts;
}

void Inventory::AddState(const InventoryState& state) {
    if (!model) return;
    // The model receives the clone, while this rig keeps the state as passed, with the parts it
    // already points to. A state equal to one in the model is added to neither list.
    const InventoryState shared = state.Clone();
    if (std::ranges::find(model->switchStates, shared) != model->switchStates.end()) return;
    model->switchStates.push_back(shared);
    m_states.push_back(state);
}

void Inventory::SetDefaultBodyVisibility(bool isVisible) {
    for (const auto& bone : GetObject()->Descendants()) {
        if (!NameContains(*bone, "bone_")) continue;
        // Only direct children of a bone count as its default parts.
        for (const auto& part : bone->Children()) {
            if (!IsDefaultBodyPart(*part)) continue;
            part->SetActive(isVisible);
            if (isVisible) MapPart(part);
        }
    }
}

void Inventory::DisableBoneMeshRenderers() { SetBoneMeshesEnabled(false); }

void Inventory::EnableBoneMeshRenderers() { SetBoneMeshesEnabled(true); }

std::string Inventory::GetRandomInventory() {
    std::vector<std::string> heroes;
    for (const auto& known : InventoryModel::GetSupported(false)) {
        if (!known->IsPet) heroes.push_back(known->id);
    }
    // The empty check keeps Pick from being asked to choose from nothing.
    return heroes.empty() ? "" : Random::Pick(heroes);
}

void Inventory::CloneStates() {
    // Drops all earlier mappings, so every part must be mapped again afterwards. Callers check
    // `model` first.
    m_states.clear();
    for (const InventoryState& state : model->switchStates) m_states.push_back(state.Clone());
}

void Inventory::MapPart(Ref<SceneObject> part) {
    for (InventoryState& state : m_states) state.MapPart(part);
}

void Inventory::SetBoneMeshesEnabled(bool enabled) {
    // Inactive objects are included, so renderers on hidden bones change along with the rest.
    for (const auto& renderer : GetComponentsInChildren<Renderer>(Search::IncludeInactive)) {
        if (renderer->Name().starts_with("bone_")) renderer->SetEnabled(enabled);
    }
}

} // namespace Trevalon
