#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/core/Prelude.h"

namespace Trevalon {

class AssetPoolItem;
struct AssetPoolMap;

/// Kinds are made ahead of time, and freed, a category at a time.
enum class AssetPoolItemCategory { UI, GAME, BOOT };

/// Reuses the scene objects that are shown again and again: effects, rows, projectiles. Each kind has an id (see R) and
/// a line in data/Data/AssetPoolMap.lua.
class AssetPool {
public:
    static constexpr auto ASSET_POOL_CONTAINER_ID = "AssetPool";

    /// Announces every Get and Recycle with an AssetPoolStatEvent.
    static inline bool enableStats = false;

    static void Init();
    static bool IsInitialized();

    /// An inactive object for the caller to parent, place and activate; none for an unknown id. A reused one has its
    /// root's placement back, and everything else as its last user left it.
    static Ref<SceneObject> Get(std::string_view id);
    /// The same, as the parent's last child, with its own local placement, and active.
    static Ref<SceneObject> GetInto(std::string_view id, Ref<SceneObject> parent);
    /// Ignores an object that is gone, idle already, or not from the pool.
    static void Recycle(Ref<SceneObject> item);

    static void PreAllocate(AssetPoolItemCategory category);
    /// Destroys the category's idle objects.
    static void ReleaseMemory(AssetPoolItemCategory category);
    /// The same in two frames' time, so that what is being recycled now goes too.
    static void ReleaseMemoryAsync(AssetPoolItemCategory category);

    /// The kinds, in the order of the map.
    static const std::vector<std::shared_ptr<AssetPoolItem>>& GetAllocationPool();
    /// The first kind of an id wins.
    static void LoadMap(const AssetPoolMap& map);
    static void ProcessAssetPoolItem(std::shared_ptr<AssetPoolItem> item);

    /// The parent of idle objects.
    static Ref<SceneObject> GetPoolContainer();
    static void CreatePoolContainer();
    /// The id that the object was handed out under.
    static std::optional<std::string> ResolvePoolID(Ref<SceneObject> item);
    /// How many handed-out objects the pool still knows by id: those alive, and some destroyed since the last count.
    static size_t TrackedCount();
};

} // namespace Trevalon
