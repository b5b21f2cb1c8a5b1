/*
 * Hands out pooled scene objects and takes them back, sorted by kind. Get and PreAllocate load the
 * map at first use, then leave the work on the objects to the AssetPoolItem of the kind. Get notes
 * what it hands out under its instance id, and Recycle finds the kind there, so a caller returns
 * an object without naming its kind. The state is file-wide, and the container made here is where
 * the kinds park their idle objects.
 */
#include "game/core/pools/AssetPool.h"

#include <algorithm>
#include <unordered_map>

#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "game/core/events/AssetPoolStatEvent.h"
#include "game/core/pools/AssetPoolItem.h"
#include "game/core/timing/Timer.h"

namespace Trevalon {
namespace {

constexpr auto kMapPath = "Data/AssetPoolMap";

bool isInitialized = false;
Ref<SceneObject> poolContainer;
std::vector<std::shared_ptr<AssetPoolItem>> allocationPool;
struct HandedOut {
    Ref<SceneObject> object;
    std::string kind;
};
/// By instance id. Pooled objects are destroyed with their pools and their parents, and their ids never come back.
std::unordered_map<int, HandedOut> poolIDMap;
/// The size at which the destroyed ones are next forgotten.
constexpr size_t kFirstPrune = 256;
size_t pruneAt = kFirstPrune;

/// Keeps a run of races from piling up the ids of objects that are long gone.
void ForgetDestroyed() {
    std::erase_if(poolIDMap, [](const auto& entry) { return !entry.second.object; });
    // Grows with what is alive: 300 entries left put the next prune at 600, while 100 left put it
    // at 256. The full scan is thus spread over many calls of Get.
    pruneAt = std::max(kFirstPrune, 2 * poolIDMap.size());
}

// Searches linearly. The pointer stays good while the list grows, as the list holds shared
// pointers and not the items themselves.
AssetPoolItem* FindKind(std::string_view id) {
    const auto found = std::ranges::find(allocationPool, id, &AssetPoolItem::id);
    return found == allocationPool.end() ? nullptr : found->get();
}

} // namespace

void AssetPool::Init() {
    if (isInitialized) return;
    CreatePoolContainer();
    if (const auto map = Assets::Load<AssetPoolMap>(kMapPath)) LoadMap(*map);
    isInitialized = true;
}

bool AssetPool::IsInitialized() { return isInitialized; }

Ref<SceneObject> AssetPool::Get(std::string_view id) {
    Init();
    AssetPoolItem* kind = FindKind(id);
    if (!kind) {
        Log::Error(fmt::format("No pool definition found for: {}", id));
        return nullptr;
    }
    const Ref<SceneObject> object = kind->Get();
    if (!object) return nullptr;

    if (poolIDMap.size() >= pruneAt) ForgetDestroyed();
    // A reused object has kept its instance id, so this overwrites its old entry, and the map
    // grows only with fresh objects.
    poolIDMap[object.Id()] = {object, std::string(id)};
    if (enableStats) AssetPoolStatEvent::Emit(AssetPoolStatEvent::READ, id);
    return object;
}

Ref<SceneObject> AssetPool::GetInto(std::string_view id, Ref<SceneObject> parent) {
    const Ref<SceneObject> item = Get(id);
    if (!item) return nullptr;
    item->SetParent(parent, Keep::LocalPlacement);
    item->SetActive(true);
    return item;
}

void AssetPool::Recycle(Ref<SceneObject> item) {
    // An object that was preallocated but not yet handed out has no entry and is ignored. Entries
    // outlive Recycle, so a second call for the same object gets as far as the kind, which checks
    // for duplicates.
    const auto id = ResolvePoolID(item);
    if (!id) return;
    AssetPoolItem* kind = FindKind(*id);
    if (!kind) return Log::Error("NO KEY FOR " + *id);

    kind->Recycle(item);
    if (enableStats) AssetPoolStatEvent::Emit(AssetPoolStatEvent::RECYCLE, *id);
}

void AssetPool::PreAllocate(AssetPoolItemCategory category) {
    Init();
    for (const auto& kind : allocationPool) {
        if (kind->category == category) kind->PreAllocate();
    }
}

void AssetPool::ReleaseMemory(AssetPoolItemCategory category) {
    for (const auto& kind : allocationPool) {
        // The entries of objects still in use stay in poolIDMap, so those find their kind when
        // they come back.
        if (kind->category == category) kind->DestroyAll();
    }
}

void AssetPool::ReleaseMemoryAsync(AssetPoolItemCategory category) {
    Timer::Wait(2 * Time::Delta())->OnComplete(&ReleaseMemory, category)->Start();
}

const std::vector<std::shared_ptr<AssetPoolItem>>& AssetPool::GetAllocationPool() { return allocationPool; }

void AssetPool::LoadMap(const AssetPoolMap& map) {
    for (const auto& item : map.data) ProcessAssetPoolItem(item);
}

void AssetPool::ProcessAssetPoolItem(std::shared_ptr<AssetPoolItem> item) {
    if (!FindKind(item->id)) allocationPool.push_back(std::move(item));
}

Ref<SceneObject> AssetPool::GetPoolContainer() { return poolContainer; }

void AssetPool::CreatePoolContainer() {
    // Takes over a container that is already in the scene, so that a second call makes no second
    // one.
    poolContainer = Scene::Find(ASSET_POOL_CONTAINER_ID);
    if (!poolContainer) poolContainer = SceneObject::Create(ASSET_POOL_CONTAINER_ID);
}

std::optional<std::string> AssetPool::ResolvePoolID(Ref<SceneObject> item) {
    const auto found = item ? poolIDMap.find(item.Id()) : poolIDMap.end();
    return found == poolIDMap.end() ? std::nullopt : std::optional(found->second.kind);
}

size_t AssetPool::TrackedCount() { return poolIDMap.size(); }

} // namespace Trevalon
