#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform;

/// Poses the objects below it, found by name, with the clips of a controller: `Animator { controller = "path" }`.
/// It runs after the update pass. A clip's events call that method on every component of the animator's own object
/// that has it. Switching it off takes it back to the controller's first state.
class Animator : public Component {
public:
    /// A parameter that the controller does not ask about is ignored.
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetFloat(std::string_view parameter, float value);
    float GetFloat(std::string_view parameter) const;

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    /// A state's name may be written with the prefix "Base Layer.". An unknown one is logged and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0);
    void CrossFade(std::string_view state, float seconds);
    bool HasState(std::string_view state) const;
    /// During a fade, the state that it leads to.
    bool IsInState(std::string_view state) const;
    /// How many times over the present state's clip has played; it goes on past 1.
    float NormalizedTime() const { return m_time; }

    /// Moves on by `seconds` and poses the bones. The loop does this; call it to pose a model at once.
    void Advance(float seconds);
    /// Puts the bones back at rest and lets go of them. Call it before moving or replacing bones: the next pose finds
    /// them anew and takes them as they stand for the rest pose.
    void ReleaseBones();

    const ControllerRef& Controller() const { return m_controller; }

private:
    friend struct AnimatorReflection;
    struct Bone {
        Ref<Transform> transform;
        Ref<Component> paint;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Enter(int state, float fadeSeconds);
    void TakeTransition();
    void FindBones();
    std::vector<BonePose> SamplePose() const;
    void Show(std::vector<BonePose> pose);
    void ShowBone(size_t index, const BonePose& pose, const BonePose& shown);
    void FireEvents(const AnimationClip& clip, float from, float to);

    ControllerRef m_controller;
    float m_speed = 1;
    std::vector<float> m_parameters;
    int m_state = 0;
    float m_time = 0;

    std::vector<Bone> m_bones;
    /// These two are copied along with the object, since a copy's bones stand in the middle of some clip.
    std::vector<BonePose> m_rest;
    std::vector<BonePose> m_shown;

    std::vector<BonePose> m_fadeFrom;
    float m_fadeSeconds = 0;
    float m_fadeElapsed = 0;
};

} // namespace engine
