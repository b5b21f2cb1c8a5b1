/*
 * Loads sound sets from the assets and keeps them in one shared list. Load looks in that list
 * first and turns to the assets only for a set that isn't there yet, so heroes of one kind share a
 * model. Entries store their sound by name and turn it into a SoundID when it is first asked for.
 */
#include "game/audio_fx/SoundSetModel.h"

#include <algorithm>
#include <filesystem>

#include "engine/app/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Template.h"
#include "game/audio_fx/SoundList.h"
#include "game/shell/Globals.h"

namespace Trevalon {

REFLECT(SoundSetEntry).Field("id", &SoundSetEntry::id).Field("actionID", &SoundSetEntry::actionID);
REFLECT(SoundSetModel).Field("id", &SoundSetModel::id).Field("sets", &SoundSetModel::sets);

SoundID SoundSetEntry::Sound() const {
    // The exchange returns the old flag and sets it in one step, so the name is parsed once. A
    // NONE from an unknown name is kept as well.
    if (!std::exchange(convertedIDtoEnum, true)) m_sound = SoundList::ParseEnumerator(id);
    return m_sound;
}

void SoundSetEntry::SetSound(SoundID sound) {
    id = SoundList::EnumeratorOf(sound);
    m_sound = sound;
}

SoundSetModel::Ptr SoundSetModel::Load(const std::string& id) {
    if (id.empty()) {
        Log::Info("Attempt to load an Empty Sound Set");
        return nullptr;
    }
    if (!IsSupported(id)) Reload(id);
    Ptr model = FindLoaded(id);
    if (!model) Log::Error("Could not find SoundSetModel: " + id);
    return model;
}

bool SoundSetModel::IsSupported(const std::string& id) { return FindLoaded(id) != nullptr; }

void SoundSetModel::Reload(const std::string& id) {
    // From here on the list exists, even if it holds just this one set, so GetSupported(false) no
    // longer loads the whole folder.
    if (!SupportedModels) SupportedModels.emplace();
    const std::string path = Globals::PATH_SOUND_SETS + id;
    const Ptr model = Assets::Exists(path) ? Assets::Load<SoundSetModel>(path) : nullptr;
    // Compares pointers, not ids: the same loaded asset is not listed twice.
    if (model && std::ranges::find(*SupportedModels, model) == SupportedModels->end()) SupportedModels->push_back(model);
}

const std::vector<SoundSetModel::Ptr>& SoundSetModel::GetSupported(bool refresh) {
    if (SupportedModels && !refresh) return *SupportedModels;
    // Starts from an empty list. Models dropped from it live on while a SoundSet still holds them.
    SupportedModels.emplace();
    for (const std::string& path : Assets::List(Globals::PATH_SOUND_SETS)) {
        if (Ptr model = Assets::Load<SoundSetModel>(path)) SupportedModels->push_back(std::move(model));
    }
    return *SupportedModels;
}

bool SoundSetModel::Exists(const std::string& id) {
    return std::filesystem::exists("Assets/Resources/" + Globals::PATH_SOUND_SETS + id + ".asset");
}

SoundSetModel& SoundSetModel::CopyFrom(const std::string& sourceID) {
    const std::vector<Ptr>& supported = GetSupported(false);
    const auto source = std::ranges::find(supported, sourceID, &SoundSetModel::id);
    // An unknown source leaves the present entries as they were.
    if (source != supported.end()) sets = (*source)->sets;
    return *this;
}

SoundSetModel::Ptr SoundSetModel::FindLoaded(const std::string& id) {
    if (!SupportedModels) return nullptr;
    const auto found = std::ranges::find(*SupportedModels, id, &SoundSetModel::id);
    return found == SupportedModels->end() ? nullptr : *found;
}

} // namespace Trevalon
