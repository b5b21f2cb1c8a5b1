/*
 * Looks up groups and works out their gain over a flat list, in which slash-separated paths stand
 * for the tree. Parameters read and write a group's volume in that group's own unit, and GainOf
 * turns it into a factor.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/reflect/Reflect.h"

namespace engine {

REFLECT(AudioMixerGroup)
    .Field("path", &AudioMixerGroup::path)
    .Field("parameter", &AudioMixerGroup::parameter)
    .Field("volume", &AudioMixerGroup::volume)
    .Field("decibels", &AudioMixerGroup::decibels);

REFLECT(AudioMixer).Field("groups", &AudioMixer::groups);

namespace {

constexpr float kSilentDecibels = -80;

float OwnGain(const AudioMixerGroup& group) {
    if (!group.decibels) return group.volume;
    // -20 dB gives 0.1. At -80 the formula would still leave 0.0001, so silence is a case of its
    // own.
    return group.volume <= kSilentDecibels ? 0 : std::pow(10.f, group.volume / 20);
}

} // namespace

std::vector<const AudioMixerGroup*> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    // The slashes at both ends make only whole names match: "SFX" finds "Master/SFX/Steps" but not
    // "Master/SFX2".
    const std::string wanted = "/" + std::string(subPath) + "/";
    std::vector<const AudioMixerGroup*> found;
    for (const AudioMixerGroup& group : groups) {
        if (("/" + group.path + "/").find(wanted) != std::string::npos) found.push_back(&group);
    }
    return found;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    const auto group = std::ranges::find(groups, parameter, &AudioMixerGroup::parameter);
    return group == groups.end() ? std::nullopt : std::optional(group->volume);
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    const auto group = std::ranges::find(groups, parameter, &AudioMixerGroup::parameter);
    if (group == groups.end()) return false;
    group->volume = value;
    return true;
}

float AudioMixer::GainOf(std::string_view groupName) const {
    const auto own = std::ranges::find(groups, groupName, &AudioMixerGroup::Name);
    if (own == groups.end()) return 1;
    float gain = OwnGain(*own);
    for (const AudioMixerGroup& above : groups) {
        // With "Master" at 0.5 and "Master/SFX" at 0.4 the gain is 0.2. The added slash keeps the
        // group itself from counting twice.
        if (own->path.starts_with(above.path + "/")) gain *= OwnGain(above);
    }
    return gain;
}

} // namespace engine
