/*
 * Describes the sound list's fields to reflection, and creates, loads or looks for such a list
 * under the audio path.
 */
#include "game/audio_fx/SoundListModel.h"

#include <filesystem>

#include "engine/reflect/Reflect.h"
#include "game/shell/Globals.h"

namespace Trevalon {

// The key "template" differs from its member because that word is reserved in C++.
REFLECT(SoundBankModel)
    .Field("template", &SoundBankModel::bankTemplate)
    .Field("id", &SoundBankModel::id)
    .Field("MaxInstances", &SoundBankModel::MaxInstances);

REFLECT(SoundListModel).Field("items", &SoundListModel::items).Field("id", &SoundListModel::id);

std::shared_ptr<SoundListModel> SoundListModel::Create(std::string id) {
    auto list = std::make_shared<SoundListModel>();
    list->id = std::move(id);
    return list;
}

std::shared_ptr<SoundListModel> SoundListModel::Load(const std::string& model) {
    const std::string path = Globals::PATH_AUDIO + model;
    // A missing list gives null, on which SoundBank::Create answers with the empty bank.
    return Assets::Exists(path) ? Assets::Load<SoundListModel>(path) : nullptr;
}

bool SoundListModel::Exists(const std::string& id) {
    // Asks the disk, relative to the working directory, and not Assets as Load does.
    return std::filesystem::exists("Assets/Resources/" + Globals::PATH_AUDIO + id + ".asset");
}

} // namespace Trevalon
