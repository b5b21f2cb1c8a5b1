#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/audio_fx/SoundID.h"
#include "game/shell/AnimationActionEvent.h"

namespace Trevalon {

class SoundSetEntry {
public:
    /// The sound's enumerator, such as "CHARACTER_STEPS": a name outlives renumbering.
    std::string id;
    AnimationActionEventTypes actionID{};

    /// NONE when `id` names no sound.
    SoundID Sound() const;
    void SetSound(SoundID sound);

private:
    mutable SoundID m_sound = SoundID::NONE;
    mutable bool convertedIDtoEnum = false;
};

/// The data asset that gives sounds to the animation actions of one hero or pet.
class SoundSetModel {
public:
    using Ptr = std::shared_ptr<SoundSetModel>;

    /// The same as the asset's name.
    std::string id;
    /// Several entries may name one action; each of them plays.
    std::vector<SoundSetEntry> sets;

    /// Logs and gives null when there is no such set.
    static Ptr Load(const std::string& id);
    static Ptr Create() { return std::make_shared<SoundSetModel>(); }
    /// Whether it is loaded.
    static bool IsSupported(const std::string& id);
    static void Reload(const std::string& id);
    /// The loaded sets. With `refresh`, or before any was asked for, it first loads the whole folder.
    static const std::vector<Ptr>& GetSupported(bool refresh);
    /// Whether the authoring project in the working folder holds such a set.
    static bool Exists(const std::string& id);
    /// The game never writes its content, so these two change nothing.
    static bool Save(const SoundSetModel&, bool /*autoSave*/) { return false; }
    static void Delete(const SoundSetModel&) {}

    Ptr Clone() const { return std::make_shared<SoundSetModel>(*this); }
    /// Takes over the entries of that supported set, if there is one.
    SoundSetModel& CopyFrom(const std::string& sourceID);

private:
    static Ptr FindLoaded(const std::string& id);

    static inline std::optional<std::vector<Ptr>> SupportedModels;
};

} // namespace Trevalon
