#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "game/core/pools/AssetPool.h"

namespace Trevalon {

/// One kind of pooled object: its entry in the pool map, and its idle objects.
class AssetPoolItem {
public:
    std::string resourcePath;
    AssetPoolItemCategory category = AssetPoolItemCategory::GAME;
    std::string id;
    int preAllocateCount = 0;

    /// Without an id, the last segment of the path is the id. An empty path gives the one shared empty kind.
    static std::shared_ptr<AssetPoolItem> Create(std::string resourcePath, std::string id = {}, int preAllocate = 0);

    /// Loaded at first use.
    const Template& Prefab();
    int PoolCount() const { return static_cast<int>(m_pool.size()); }

    Ref<SceneObject> Get();
    void Recycle(Ref<SceneObject> item);
    void PreAllocate();
    /// Destroys the idle objects, not those that are handed out. Those handed back later are destroyed as they come,
    /// until the kind is used again.
    void DestroyAll();

    /// A fresh object's placement is noted under its name, once, and given back to every object of that name that is
    /// reused. So the templates of different kinds need different names.
    static void ReadDefaultProperties(Ref<SceneObject> object);
    static void SetDefaultProperties(Ref<SceneObject> object);
    static void ClearDefaultProperties();

private:
    Ref<SceneObject> MakeObject();

    std::vector<Ref<SceneObject>> m_pool;
    Template m_prefab;
    bool isPreAllocated = false;
    bool m_isReleased = false;
};

/// The content of data/Data/AssetPoolMap.lua.
struct AssetPoolMap {
    std::string id = "default";
    std::vector<std::shared_ptr<AssetPoolItem>> data;

    void Add(std::shared_ptr<AssetPoolItem> item) { data.push_back(std::move(item)); }
};

} // namespace Trevalon
