#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/app/Math.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// One particle effect, set up by a chain of calls. Once it is recycled every call does nothing, so a chain never fails
/// half-way. Do not keep one past its chain, since it is handed out again: give it an owner and find it later.
class IParticleFX : public std::enable_shared_from_this<IParticleFX> {
public:
    using Ptr = std::shared_ptr<IParticleFX>;

    virtual ~IParticleFX() = default;

    virtual Ptr Position(Vec3 position) = 0;
    virtual Ptr Position(Ref<Transform> transform) = 0;
    virtual Ptr Rotation(Ref<Transform> target) = 0;
    /// Recycles the effect if the race camera cannot see where it is now.
    virtual Ptr CameraCulling() = 0;
    /// Keeps the world placement.
    virtual Ptr AttachTo(Ref<Transform> target) = 0;

    /// Each of these three also registers the effect, so that `ParticleFX::Find` sees it.
    virtual Ptr InstanceID(int instanceID) = 0;
    virtual Ptr Tag(std::optional<std::string> tag) = 0;
    virtual Ptr Owner(Ref<SceneObject> owner) = 0;

    /// Draws it that many virtual layers behind where its template has it.
    virtual Ptr VirtualLayerDepth(int virtualLayerDepth) = 0;
    /// Shows it and gives its instance id, or -1 when it is recycled.
    virtual int Play() = 0;

    /// Stops emitting, and recycles when the last particles have gone.
    virtual Ptr RecycleSmooth() = 0;
    virtual Ptr Recycle() = 0;
    /// Recycles when the longest-lived emitter is done.
    virtual Ptr AutoRecycle() = 0;
    virtual Ptr RecycleAfter(float timeInSec) = 0;
};

/// What a search gives when nothing matches.
class EMPTY_PARTICLE_FX final : public IParticleFX {
public:
    Ptr Position(Vec3) override { return shared_from_this(); }
    Ptr Position(Ref<Transform>) override { return shared_from_this(); }
    Ptr Rotation(Ref<Transform>) override { return shared_from_this(); }
    Ptr CameraCulling() override { return shared_from_this(); }
    Ptr AttachTo(Ref<Transform>) override { return shared_from_this(); }
    Ptr InstanceID(int) override { return shared_from_this(); }
    Ptr Tag(std::optional<std::string>) override { return shared_from_this(); }
    Ptr Owner(Ref<SceneObject>) override { return shared_from_this(); }
    Ptr VirtualLayerDepth(int) override { return shared_from_this(); }
    int Play() override { return -1; }
    Ptr RecycleSmooth() override { return shared_from_this(); }
    Ptr Recycle() override { return shared_from_this(); }
    Ptr AutoRecycle() override { return shared_from_this(); }
    Ptr RecycleAfter(float) override { return shared_from_this(); }
};

} // namespace Trevalon
