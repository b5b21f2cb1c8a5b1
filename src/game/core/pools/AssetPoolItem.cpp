/*
 * Keeps the idle objects of one kind as a stack, and makes new ones from the kind's template when
 * the stack is empty. MakeObject notes a fresh object's placement in a table shared by all kinds,
 * and Get applies it again when an object is reused. DestroyAll frees the stack and the template
 * and marks the kind as released, which makes Recycle destroy what comes in. The next successful
 * Get, or a PreAllocate that has work to do, lifts that mark.
 */
#include "game/core/pools/AssetPoolItem.h"

#include <algorithm>
#include <unordered_map>

#include "engine/reflect/Reflect.h"
#include "engine/ui/RectTransform.h"

namespace Trevalon {
namespace {

struct DefaultPoolItemProperties {
    /// Of a piece of UI, the anchored position.
    Vec3 position{0};
    float rotation = 0;
    Vec3 scale{1};
    Vec2 anchorMin{0};
    Vec2 anchorMax{0};
    bool IsRectTransform = false;
};

std::unordered_map<std::string, DefaultPoolItemProperties> defaultProperties;

} // namespace

REFLECT_ENUM(AssetPoolItemCategory, {"UI", AssetPoolItemCategory::UI}, {"GAME", AssetPoolItemCategory::GAME}, {"BOOT", AssetPoolItemCategory::BOOT});

// The idle objects, the template and the flags are not listed: they are run-time state and no part
// of the map.
REFLECT(AssetPoolItem)
    .Field("resourcePath", &AssetPoolItem::resourcePath)
    .Field("category", &AssetPoolItem::category)
    .Field("id", &AssetPoolItem::id)
    .Field("preAllocateCount", &AssetPoolItem::preAllocateCount);

REFLECT(AssetPoolMap).Field("id", &AssetPoolMap::id).Field("data", &AssetPoolMap::data);

std::shared_ptr<AssetPoolItem> AssetPoolItem::Create(std::string resourcePath, std::string id, int preAllocate) {
    static const auto emptyItem = std::make_shared<AssetPoolItem>();
    if (resourcePath.empty()) return emptyItem;

    const auto item = std::make_shared<AssetPoolItem>();
    // "UI/Effects/Spark" gives "Spark". Without a slash, rfind gives npos, and npos + 1 wraps to
    // 0, so the whole path is the id. This must come before the next line, which moves the path
    // away.
    item->id = id.empty() ? resourcePath.substr(resourcePath.rfind('/') + 1) : std::move(id);
    item->resourcePath = std::move(resourcePath);
    item->preAllocateCount = preAllocate;
    return item;
}

const Template& AssetPoolItem::Prefab() {
    // A template that did not load is tried again at the next call. The reference returned is to
    // the member, so DestroyAll empties it for whoever still holds it.
    if (!m_prefab && !resourcePath.empty()) m_prefab = Template::Load(resourcePath);
    return m_prefab;
}

Ref<SceneObject> AssetPoolItem::Get() {
    if (!Prefab()) return nullptr;
    // The kind is in use again, so what is handed back from now on is kept.
    m_isReleased = false;
    while (!m_pool.empty() && !m_pool.back()) m_pool.pop_back();
    if (m_pool.empty()) return MakeObject();

    const Ref<SceneObject> object = m_pool.back();
    m_pool.pop_back();
    SetDefaultProperties(object);
    object->SetActive(false);
    return object;
}

void AssetPoolItem::Recycle(Ref<SceneObject> item) {
    // What a level hands back as it goes, such as its pick-ups' looks, comes after the race or the tutorial has let go
    // of its kinds, and would otherwise be kept on every screen after it.
    if (m_isReleased) return item->Destroy();
    const Ref<SceneObject> container = AssetPool::GetPoolContainer();
    if (!container) return;
    // Under an inactive container the object stays with its present parent, hidden but pooled. It
    // then dies with that parent, which is one way for the stack to hold destroyed objects that
    // Get has to skip.
    if (container->IsActiveInHierarchy()) item->SetParent(container, Keep::LocalPlacement);
    item->SetActive(false);
    // An object that was in the stack twice would be handed to two users at once.
    if (std::ranges::count(m_pool, item) == 0) m_pool.push_back(item);
}

void AssetPoolItem::PreAllocate() {
    if (preAllocateCount == 0 || isPreAllocated) return;
    m_isReleased = false;
    // Adds to what is idle already: a count of 5 with 2 idle objects leaves 7. Asking for the
    // template each time ends the loop at once if there is none.
    for (int i = 0; i < preAllocateCount && Prefab(); ++i) {
        const Ref<SceneObject> object = MakeObject();
        object->SetParent(AssetPool::GetPoolContainer());
        m_pool.push_back(object);
    }
    isPreAllocated = true;
}

void AssetPoolItem::DestroyAll() {
    // The stack is emptied before the loop, so nothing that a Destroy sets off can change the list
    // being walked.
    for (const auto& object : std::exchange(m_pool, {})) {
        if (object) object->Destroy();
    }
    m_prefab = {};
    isPreAllocated = false;
    m_isReleased = true;
}

// Needs a loaded template; both callers check Prefab first. The placement is read before a parent
// or a user can change it.
Ref<SceneObject> AssetPoolItem::MakeObject() {
    const Ref<SceneObject> object = Prefab().Instantiate();
    ReadDefaultProperties(object);
    object->SetActive(false);
    return object;
}

void AssetPoolItem::ReadDefaultProperties(Ref<SceneObject> object) {
    Transform* transform = object->GetTransform();
    DefaultPoolItemProperties properties{transform->LocalPosition(), transform->LocalRotation(), transform->LocalScale()};
    if (const RectTransform* rect = RectTransform::Of(transform)) {
        properties.position = {rect->AnchoredPosition(), 0};
        properties.anchorMin = rect->AnchorMin();
        properties.anchorMax = rect->AnchorMax();
        properties.IsRectTransform = true;
    }
    // Leaves an existing entry alone, so the first object of a name sets the placement for all
    // later ones.
    defaultProperties.try_emplace(object->Name(), properties);
}

void AssetPoolItem::SetDefaultProperties(Ref<SceneObject> object) {
    // An object renamed since it was made finds no entry, or another name's.
    if (!object || !defaultProperties.contains(object->Name())) return;
    const DefaultPoolItemProperties& properties = defaultProperties.at(object->Name());

    Transform* transform = object->GetTransform();
    if (RectTransform* rect = properties.IsRectTransform ? RectTransform::Of(transform) : nullptr) {
        rect->SetAnchoredPosition(properties.position);
        rect->SetAnchorMin(properties.anchorMin);
        rect->SetAnchorMax(properties.anchorMax);
        rect->SetLocalRotation(properties.rotation);
    } else {
        transform->SetPosition(properties.position);
        transform->SetRotation(properties.rotation);
    }
    transform->SetLocalScale(properties.scale);
}

// Reused objects keep their last placement after this, until a fresh object of their name is noted
// again.
void AssetPoolItem::ClearDefaultProperties() {
    defaultProperties.clear();
}

} // namespace Trevalon
