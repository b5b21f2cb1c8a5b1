#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Template.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// The loaded models of one folder of data/, each a record with an `id`.
template <class Model>
class ModelShelf {
public:
    using List = std::vector<std::shared_ptr<Model>>;

    explicit ModelShelf(std::string_view folder) : m_folder(folder) {}

    /// Whether anything has been asked of the shelf yet.
    bool IsStarted() const { return m_models.has_value(); }
    void Start() {
        if (!m_models) m_models.emplace();
    }
    List& Models() {
        Start();
        return *m_models;
    }

    /// Among the loaded ones only.
    std::shared_ptr<Model> Find(std::string_view id) const {
        if (!m_models) return nullptr;
        const auto found = std::ranges::find(*m_models, id, &Model::id);
        return found == m_models->end() ? nullptr : *found;
    }

    /// Ids come from peers too, so only the name of a file directly in the folder counts.
    bool HasFile(std::string_view id) const {
        const bool isPlainName = id.find_first_of("/\\") == id.npos && id.find("..") == id.npos;
        return isPlainName && Assets::Exists(m_folder + std::string(id));
    }

    /// Reads the model and shelves it unless it is there already. Null when there is none.
    std::shared_ptr<Model> Fetch(std::string_view id) {
        auto model = HasFile(id) ? Assets::Load<Model>(m_folder + std::string(id)) : nullptr;
        if (model && std::ranges::find(Models(), model) == Models().end()) Models().push_back(model);
        return model;
    }

    /// Replaces what is shelved with the whole folder.
    List& FetchAll() {
        List& models = m_models.emplace();
        for (const std::string& path : Assets::List(m_folder.substr(0, m_folder.rfind('/')))) {
            if (auto model = Assets::Load<Model>(path)) models.push_back(std::move(model));
        }
        return models;
    }

private:
    std::string m_folder;
    std::optional<List> m_models;
};

} // namespace Trevalon
