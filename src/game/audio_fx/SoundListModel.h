#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "game/core/Prelude.h"

namespace Trevalon {

struct SoundBankModel {
    /// Copied when the pool has no idle bank. The sound's samples and settings come from "Audio/Banks/" instead.
    Template bankTemplate;
    /// The sound's name in `SoundList::soundIDS`.
    std::string id;
    /// How many banks of the sound may play at once; 0 is no limit.
    int MaxInstances = 0;
};

/// The data asset that says which sounds can be played.
class SoundListModel {
public:
    std::vector<SoundBankModel> items;
    std::string id;

    static std::shared_ptr<SoundListModel> Create(std::string id);
    /// Null when the audio folder has no such list.
    static std::shared_ptr<SoundListModel> Load(const std::string& model);
    /// The game never writes its content: always false.
    static bool Save(const SoundListModel&) { return false; }
    /// Whether the authoring project in the working folder holds such a list.
    static bool Exists(const std::string& id);
};

} // namespace Trevalon
