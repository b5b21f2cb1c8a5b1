#pragma once

#include <map>
#include <vector>

#include "game/audio_fx/IParticleFX.h"
#include "game/core/pools/TypePool.h"

namespace Trevalon {

/// The one way to show a particle effect:
///
///     ParticleFX::Create(R::Die)->Position(centre)->CameraCulling()->AutoRecycle()->Play();
///
/// An effect with neither AutoRecycle nor RecycleAfter lives until it is found and recycled.
class ParticleFX final : public IParticleFX, public ITypePool, public Object {
public:
    /// What is left out is no criterion, and neither is an owner that is gone. An empty text is one.
    struct Query {
        std::optional<std::string> id{};
        std::optional<std::string> tag{};
        int instanceID = -1;
        Ref<SceneObject> owner{};
    };

    static const Ptr EMPTY;
    /// The registered effects, oldest first.
    static inline std::vector<std::shared_ptr<ParticleFX>> particleDB;

    /// Empty for an id that the pool does not know, and once it was destroyed with its parent.
    Ref<SceneObject> effectObject;
    int instanceID = -1;
    std::optional<std::string> tag;
    Ref<SceneObject> owner;
    std::string id;
    float maxLifetime = 0;
    bool IsRecycled = false;

    /// An effect for an AssetPool id, neither shown nor registered yet.
    static std::shared_ptr<ParticleFX> Create(const std::string& id);
    /// The first registered match, or EMPTY. Recycling the result recycles every match.
    static Ptr Find(const Query& query);
    /// Ends every registered effect that is waiting to end, or whose object is gone.
    static void CompleteAll();
    static void Register(const std::shared_ptr<ParticleFX>& item);
    static void Unregister(const std::shared_ptr<ParticleFX>& item);

    void Reset() override;
    Ptr Position(Vec3 position) override;
    Ptr Position(Ref<Transform> transform) override;
    Ptr Rotation(Ref<Transform> target) override;
    Ptr CameraCulling() override;
    Ptr AttachTo(Ref<Transform> target) override;
    Ptr InstanceID(int number) override;
    Ptr Tag(std::optional<std::string> label) override;
    Ptr Owner(Ref<SceneObject> object) override;
    Ptr VirtualLayerDepth(int virtualLayerDepth) override;
    int Play() override;
    Ptr RecycleSmooth() override;
    Ptr Recycle() override;
    Ptr AutoRecycle() override;
    Ptr RecycleAfter(float timeInSec) override;

private:
    /// One use of a wrapper: it goes stale when the wrapper is recycled.
    struct Match {
        std::weak_ptr<ParticleFX> effect;
        int generation;
    };

    static inline std::map<std::string, float> timeCache;
    static inline int instanceCounter = 0;

    std::shared_ptr<ParticleFX> Self() { return std::static_pointer_cast<ParticleFX>(shared_from_this()); }
    bool Matches(const Query& query) const;
    void ForOtherMatches(Ptr (ParticleFX::*action)());
    void ShiftSortingOrders(int virtualLayerDepth);

    std::vector<Match> findQueryResult;
    int m_generation = 0;
    int m_virtualLayerDepth = 0;
};

} // namespace Trevalon
