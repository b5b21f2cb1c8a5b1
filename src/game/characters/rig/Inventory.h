#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "game/characters/rig/InventoryModel.h"

namespace Trevalon {

enum class AnimationActionEventTypes;

/// Dresses a skeleton of "bone_" objects as one hero or pet. It sits on the rig's root, beside the animator.
/// Parts are found by name, so no two on a rig may share one.
class Inventory : public Component {
public:
    static constexpr std::array<std::string_view, 14> CHARACTER_BONES = {
        "bone_body",          "bone_arm_left",   "bone_forearm_left", "bone_hand_left", "bone_arm_right",
        "bone_forearm_right", "bone_hand_right", "bone_head",         "bone_hip_left",  "bone_leg_left",
        "bone_foot_left",     "bone_hip_right",  "bone_leg_right",    "bone_foot_right"};

    std::shared_ptr<InventoryModel> model;
    std::string lastSwitchState;

    /// Replaces the look, with closed hands. An unknown id is logged and changes nothing.
    /// The parts are new, so they have the sorting orders, colours and layer of their templates.
    Inventory* Load(std::string_view id);
    void SetState(std::string_view id);
    /// Clips call this at their action frames: it switches the hands and lets the sound sets know.
    void EmitActionEvent(AnimationActionEventTypes eventType);

    void AttachInventory();
    void DetachInventory();
    /// `target` is a bone's name. Without `parts`, those that the model has for that bone.
    void AttachParts(std::string_view target, const std::vector<Template>& parts);
    void AttachParts(std::string_view target);
    void DetachParts(const std::vector<Template>& parts);
    void DetachParts(std::string_view target);
    /// A part that no switch state controls.
    Ref<SceneObject> AttachPart(std::string_view target, const Template& part);
    void RemovePart(std::string_view target_id);

    /// A part or a bone.
    Ref<Transform> GetPart(std::string_view target_id) const;
    /// Null when the model has no set for that bone.
    const std::vector<Template>* GetPartsByTargetId(std::string_view target) const;
    std::vector<Ref<SceneObject>> GetPartsContaining(std::string_view keyword) const;

    void AddState(const InventoryState& state);
    void SetDefaultBodyVisibility(bool isVisible);
    /// A renderer on a bone itself is a guide for whoever builds the rig, not part of the look.
    void DisableBoneMeshRenderers();
    void EnableBoneMeshRenderers();

    /// A hero among `InventoryModel::GetSupported(false)`, or "".
    static std::string GetRandomInventory();

private:
    void OnCreate() override;
    void CloneStates();
    void MapPart(Ref<SceneObject> part);
    void SetBoneMeshesEnabled(bool enabled);

    /// The model's switch states, aimed at this rig's parts.
    std::vector<InventoryState> m_states;
};

} // namespace Trevalon
