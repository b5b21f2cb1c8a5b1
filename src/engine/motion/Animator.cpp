/*
 * Moves the running animators on in the loop's motion phase and writes the poses of their clips to
 * the bones. Advance takes at most one transition, moves the clock, samples the clip, blends in
 * the pose that a fade began from, writes what differs from the last pose and then calls the
 * events passed. The lists of bones, rests and poses share the order of the controller's
 * boneNames, which a track's bone index relies on. m_shown decides both what is written and where
 * a fade starts, so it must match the last pose given to the bones.
 */
#include "engine/motion/Animator.h"

#include <cmath>

#include "engine/app/Log.h"
#include "engine/app/Loop.h"
#include "engine/app/Time.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Paint.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

std::vector<Ref<Animator>> running;

const LoopHook hook(Phase::Motion, [] {
    // Walks a copy, because an event may switch animators on or off, which changes the list. The
    // test then passes over one that was switched off earlier in the same pass.
    for (const Ref<Animator>& animator : std::vector(running))
        if (animator && animator->IsActiveAndEnabled()) Guarded([&] { animator->Advance(Time::FrameDelta()); });
});

BonePose PoseOf(const Transform& bone, const Component* paint) {
    const Vec3 position = bone.LocalPosition(), scale = bone.LocalScale();
    const Color color = paint ? Paint::Get(*paint) : Color::White();
    return {{position.x, position.y, bone.LocalRotation(), scale.x, scale.y, color.r, color.g, color.b, color.a,
             bone.GetObject()->IsActiveSelf() ? 1.f : 0.f}};
}

} // namespace

REFLECT(Animator, Component)
    .Field("controller", &Animator::m_controller)
    .Field("speed", &Animator::m_speed)
    .Field("m_rest", &Animator::m_rest)
    .Field("m_shown", &Animator::m_shown);

void Animator::SetFloat(std::string_view parameter, float value) {
    if (!m_controller) return;
    m_parameters.resize(m_controller->parameters.size());
    if (const auto index = m_controller->FindParameter(parameter)) m_parameters[*index] = value;
}

float Animator::GetFloat(std::string_view parameter) const {
    const auto index = m_parameters.empty() ? std::nullopt : m_controller->FindParameter(parameter);
    return index ? m_parameters[*index] : 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    CrossFade(state, 0);
    // Set after CrossFade, which starts the state at 0. The test keeps an unknown name from moving
    // the clock of the present state.
    if (HasState(state)) m_time = normalizedTime;
}

void Animator::CrossFade(std::string_view state, float seconds) {
    if (!HasState(state)) return Log::Warning(fmt::format("{} has no animation state \"{}\"", Name(), state));
    Enter(*m_controller->FindState(state), seconds);
}

bool Animator::HasState(std::string_view state) const { return m_controller && m_controller->FindState(state); }

bool Animator::IsInState(std::string_view state) const {
    return m_controller && m_controller->FindState(state) == m_state;
}

void Animator::Advance(float seconds) {
    if (!m_controller) return;
    // An event may hand the animator another controller.
    const ControllerRef controller = m_controller;
    // Comes before TakeTransition, so that a fade begun there has a shown pose to start from.
    if (m_bones.empty()) FindBones();
    TakeTransition();

    const AnimatorController::State& state = controller->states[m_state];
    const float before = m_time;
    // Counted in lengths of the clip: 0.1 seconds at speed 1, in a state of speed 2 with a clip of
    // 0.5 seconds, add 0.4. The fade drops the sign of the speed, so it also moves on in backward
    // play.
    m_time += seconds * m_speed * state.speed / state.clip.seconds;
    m_fadeElapsed += seconds * std::abs(m_speed);
    Show(SamplePose());
    FireEvents(state.clip, before, m_time);
}

void Animator::ReleaseBones() {
    if (!m_shown.empty()) {
        // A copied animator has m_shown but no bones yet. The default poses below then undo
        // whatever differs from rest.
        if (m_bones.empty()) FindBones();
        Show(std::vector<BonePose>(m_bones.size()));
    }
    m_bones.clear();
    m_rest.clear();
    m_shown.clear();
    m_fadeFrom.clear();
}

void Animator::OnEnable() { running.push_back(this); }

void Animator::OnDisable() {
    std::erase(running, Ref(this));
    // An object that comes back from a pool must not act on what its last user set.
    m_parameters.clear();
    Enter(0, 0);
}

void Animator::Enter(int state, float fadeSeconds) {
    m_state = state;
    m_time = 0;
    // Starts from what is on show, which may be the middle of another fade, so breaking into one
    // makes no jump. The loop below turns an angle of 350 into -10 and 720 into 0.
    m_fadeFrom = m_shown;
    m_fadeSeconds = fadeSeconds;
    m_fadeElapsed = 0;
    // A finished somersault must not unwind on the way to the next clip.
    for (BonePose& bone : m_fadeFrom) bone[BonePose::Rotation] = std::remainder(bone[BonePose::Rotation], 360.f);
}

void Animator::TakeTransition() {
    m_parameters.resize(m_controller->parameters.size());
    for (const auto& transition : m_controller->fromAnyState) {
        if (!transition.IsOpen(m_parameters, m_time)) continue;
        // While its condition holds, it also keeps the animator from leaving.
        if (transition.to != m_state || transition.restarts) Enter(transition.to, transition.fadeSeconds);
        return;
    }
    for (const auto& transition : m_controller->states[m_state].transitions)
        if (transition.IsOpen(m_parameters, m_time)) return Enter(transition.to, transition.fadeSeconds);
}

void Animator::FindBones() {
    const bool knowsRest = !m_rest.empty();
    for (const std::string& name : m_controller->boneNames) {
        const Ref<SceneObject> object = name == "." ? Ref(GetObject()) : GetObject()->FindDescendant(name);
        // A name that finds nothing still takes a place, with an empty Bone and a default rest, so
        // that the indices after it stay right.
        const Bone& bone =
            m_bones.emplace_back(object ? Bone{object->GetTransform(), Paint::FindFadable(*object)} : Bone{});
        if (!knowsRest) m_rest.push_back(object ? PoseOf(*bone.transform, bone.paint) : BonePose{});
    }
    m_shown.resize(m_bones.size());
}

std::vector<BonePose> Animator::SamplePose() const {
    const AnimationClip& clip = m_controller->states[m_state].clip;
    // Floor also wraps backward play: -0.25 becomes 0.75. A clip that does not loop holds its end
    // values through Curve::At.
    const float time = clip.loops ? m_time - std::floor(m_time) : m_time;
    std::vector<BonePose> pose(m_bones.size());
    for (const AnimationClip::Track& track : clip.tracks) pose[track.bone][track.channel] = track.curve.At(time);
    if (m_fadeElapsed >= m_fadeSeconds) return pose;

    // Active is left out of the blend and switches at once: halfway between -1, as at rest, and 1
    // lies 0, which would switch the bone off.
    const float weight = Eased(Ease::OutSine, m_fadeElapsed / m_fadeSeconds);
    for (size_t bone = 0; bone < m_fadeFrom.size(); ++bone)
        for (int channel = 0; channel < BonePose::Active; ++channel)
            pose[bone][channel] = Lerp(m_fadeFrom[bone][channel], pose[bone][channel], weight);
    return pose;
}

void Animator::Show(std::vector<BonePose> pose) {
    const std::vector<BonePose> shown = std::exchange(m_shown, std::move(pose));
    for (size_t i = 0; i < m_bones.size(); ++i)
        if (m_bones[i].transform) ShowBone(i, m_shown[i], shown[i]);
}

// Only what changes is written, which leaves the rest of a bone to tweens and game code.
void Animator::ShowBone(size_t index, const BonePose& pose, const BonePose& shown) {
    using enum BonePose::Channel;
    // Both ends count, so the calls rely on the order of BonePose::Channel: Red to Alpha covers
    // four neighbours.
    const auto changed = [&](int first, int last) {
        return !std::equal(&pose.values[first], &pose.values[last] + 1, &shown.values[first]);
    };
    const BonePose& rest = m_rest[index];
    Transform& bone = *m_bones[index].transform;
    // X and Y are written as a pair, so a clip that moves just one also sets the other. The depth
    // stays as the bone has it now.
    if (changed(X, Y)) bone.SetLocalPosition({rest[X] + pose[X], rest[Y] + pose[Y], bone.LocalPosition().z});
    if (changed(Rotation, Rotation)) bone.SetLocalRotation(rest[Rotation] + pose[Rotation]);
    if (changed(ScaleX, ScaleY)) bone.SetLocalScale({rest[ScaleX] * pose[ScaleX], rest[ScaleY] * pose[ScaleY], 1});
    if (Component* paint = m_bones[index].paint; paint && changed(Red, Alpha))
        Paint::Set(*paint, {rest[Red] * pose[Red], rest[Green] * pose[Green], rest[Blue] * pose[Blue],
                            rest[Alpha] * pose[Alpha]});
    if (changed(Active, Active))
        bone.GetObject()->SetActive((pose[Active] == BonePose::kAsAtRest ? rest[Active] : pose[Active]) > 0);
}

void Animator::FireEvents(const AnimationClip& clip, float from, float to) {
    const Ref<SceneObject> object = GetObject();
    // Times count from `from` up to but not including `to`, so an event on the border of two steps
    // is called once. From 1 to 1.2 the first lap is 0, which catches an event at time 1; from 0.9
    // to 1.2 an event at 0.1 is met in lap 1, at 1.1. Backward play meets none.
    const int firstLap = clip.loops ? static_cast<int>(std::ceil(from)) - 1 : 0;
    const int lastLap = clip.loops ? static_cast<int>(to) : 0;
    for (int lap = std::max(0, firstLap); lap <= lastLap; ++lap) {
        for (const AnimationClip::Event& event : clip.events) {
            if (lap + event.time < from || lap + event.time >= to || !object) continue;
            for (const Ref<Component>& receiver : object->GetComponents<Component>())
                if (receiver) Instance::Of(*receiver).Call(event.method, {&event.argument, 1});
        }
    }
}

} // namespace engine
