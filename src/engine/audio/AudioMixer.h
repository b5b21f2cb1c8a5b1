#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioMixerGroup {
    /// The names from the top group down, such as "Master/SFX".
    std::string path;
    /// The name under which the mixer exposes `volume`; empty for none.
    std::string parameter;
    /// A factor, or with `decibels` a level at which 0 changes nothing and -80 or less is silence.
    float volume = 1;
    bool decibels = false;

    std::string Name() const { return path.substr(path.rfind('/') + 1); }
};

/// A data asset: a tree of groups, each of which scales the sources that play in it and in the groups below it.
class AudioMixer {
public:
    std::vector<AudioMixerGroup> groups;

    /// The groups whose path contains `subPath` as whole names, so a group comes with those below it.
    std::vector<const AudioMixerGroup*> FindMatchingGroups(std::string_view subPath) const;

    /// Nothing, and false, for a parameter that is not exposed.
    std::optional<float> GetFloat(std::string_view parameter) const;
    bool SetFloat(std::string_view parameter, float value);

    /// The factor on a source in the group of that name.
    float GainOf(std::string_view groupName) const;
};

} // namespace engine
