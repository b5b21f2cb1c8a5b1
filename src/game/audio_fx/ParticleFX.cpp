/*
 * Hands out pooled effects: a wrapper from TypePool joined to a scene object from AssetPool, which
 * Recycle gives back together. InstanceID, Tag and Owner put an effect into particleDB, where Find
 * searches; the result remembers the other matches, so that recycling it reaches them too.
 * AutoRecycle and RecycleSmooth work out a time and leave the end to RecycleAfter's timer.
 * Wrappers are used again, so timers and search results keep the m_generation they saw and act
 * only while it is unchanged.
 */
#include "game/audio_fx/ParticleFX.h"

#include <algorithm>

#include "engine/motion/ParticleEmitter.h"
#include "engine/scene/Transform.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/pools/AssetPool.h"
#include "game/core/timing/Timer.h"
#include "game/level/LevelCamera.h"

namespace Trevalon {
namespace {

constexpr float kSecondsWithoutRootEmitter = 2;

std::vector<Ref<ParticleEmitter>> EmittersOf(const SceneObject& effect) {
    // Inactive ones count, since a chain calls AutoRecycle before Play has shown the object.
    return effect.GetComponentsInChildren<ParticleEmitter>(Search::IncludeInactive);
}

// After Stop the last particles live for one more lifetime, while a full run also has the emitting
// time: duration 1.5 and lifetime 0.5 give 0.5 and 2 seconds.
float FadeSeconds(const ParticleEmitter& emitter) { return emitter.StartLifetime(); }
float LifeSeconds(const ParticleEmitter& emitter) { return emitter.Duration() + emitter.StartLifetime(); }

/// 0 for an effect without emitters.
float Longest(const SceneObject& effect, float (*secondsOf)(const ParticleEmitter&)) {
    const auto emitters = EmittersOf(effect);
    // Without an emitter on the root, 2 seconds is the least: children of 0.5 and 1.2 give 2, a
    // child of 3 gives 3. With one on the root, 0.5 and 1.2 give 1.2.
    float longest = emitters.empty() || effect.GetComponent<ParticleEmitter>() ? 0 : kSecondsWithoutRootEmitter;
    for (const Ref<ParticleEmitter> emitter : emitters) longest = std::max(longest, secondsOf(*emitter));
    return longest;
}

} // namespace

const IParticleFX::Ptr ParticleFX::EMPTY = std::make_shared<EMPTY_PARTICLE_FX>();

std::shared_ptr<ParticleFX> ParticleFX::Create(const std::string& id) {
    auto effect = TypePool::Get<ParticleFX>();
    effect->effectObject = AssetPool::Get(id);
    effect->id = id;
    effect->instanceID = instanceCounter++;
    effect->IsRecycled = false;
    return effect;
}

IParticleFX::Ptr ParticleFX::Find(const Query& query) {
    // A query for nothing but an owner that is gone ends here too; otherwise it would match every
    // registered effect.
    if (!query.id && !query.tag && query.instanceID == -1 && !query.owner) return EMPTY;
    std::vector<Match> matches;
    for (const auto& effect : particleDB) {
        if (effect->Matches(query)) matches.push_back({effect, effect->m_generation});
    }
    if (matches.empty()) return EMPTY;
    const auto first = matches.front().effect.lock();
    first->findQueryResult = std::move(matches);
    return first;
}

bool ParticleFX::Matches(const Query& query) const {
    return (!query.id || *query.id == id) && (!query.tag || query.tag == tag) &&
           (query.instanceID == -1 || query.instanceID == instanceID) && (!query.owner || query.owner == owner);
}

void ParticleFX::ForOtherMatches(Ptr (ParticleFX::*action)()) {
    // The others may remember a search that found this one. Without the list, that cannot go round in circles.
    std::vector<Match> matches = std::exchange(findQueryResult, {});
    for (const Match& match : matches) {
        const auto other = match.effect.lock();
        // A wrapper that has been used again since the search is some other effect now and must be
        // left alone.
        if (other && other.get() != this && other->m_generation == match.generation) (*other.*action)();
    }
    if (!IsRecycled) findQueryResult = std::move(matches);
}

void ParticleFX::CompleteAll() {
    // Goes through a copy, since Recycle erases from particleDB.
    for (const auto& effect : std::vector(particleDB)) {
        Timer::CompleteByOwner(effect.get());
        if (!effect->effectObject) effect->Recycle();
    }
}

void ParticleFX::Register(const std::shared_ptr<ParticleFX>& item) {
    if (std::ranges::find(particleDB, item) == particleDB.end()) particleDB.push_back(item);
}

void ParticleFX::Unregister(const std::shared_ptr<ParticleFX>& item) { std::erase(particleDB, item); }

void ParticleFX::Reset() {
    effectObject = nullptr;
    instanceID = -1;
    tag.reset();
    owner = nullptr;
    id.clear();
    maxLifetime = 0;
    IsRecycled = false;
    findQueryResult.clear();
    m_virtualLayerDepth = 0;
    // Counts on where the rest is cleared: back at 0, it could equal the number that an old timer
    // or match has kept.
    ++m_generation;
}

IParticleFX::Ptr ParticleFX::Position(Vec3 position) {
    if (effectObject) effectObject->GetTransform()->SetPosition(position);
    return Self();
}

IParticleFX::Ptr ParticleFX::Position(Ref<Transform> transform) {
    return transform ? Position(transform->Position()) : Self();
}

IParticleFX::Ptr ParticleFX::Rotation(Ref<Transform> target) {
    if (effectObject && target) effectObject->GetTransform()->SetRotation(target->Rotation());
    return Self();
}

IParticleFX::Ptr ParticleFX::CameraCulling() {
    // The race screen keeps its camera while it is hidden, and screens shown over the menus cull nothing.
    const Ref<LevelCamera> camera = LevelCamera::Get();
    const bool isRacing = camera && camera->GetObject()->IsActiveInHierarchy();
    const bool isUnseen = effectObject && isRacing && !camera->InCameraBounds(effectObject->GetTransform()->Position());
    return isUnseen ? Recycle() : Self();
}

IParticleFX::Ptr ParticleFX::AttachTo(Ref<Transform> target) {
    if (effectObject && target) effectObject->SetParent(target->GetObject());
    return Self();
}

IParticleFX::Ptr ParticleFX::InstanceID(int number) {
    // A recycled wrapper must not get into particleDB, where Find would hand it out.
    if (IsRecycled) return Self();
    instanceID = number;
    Register(Self());
    return Self();
}

IParticleFX::Ptr ParticleFX::Tag(std::optional<std::string> label) {
    if (IsRecycled) return Self();
    tag = std::move(label);
    Register(Self());
    return Self();
}

IParticleFX::Ptr ParticleFX::Owner(Ref<SceneObject> object) {
    if (IsRecycled || !object) return Self();
    owner = object;
    Register(Self());
    return Self();
}

IParticleFX::Ptr ParticleFX::VirtualLayerDepth(int virtualLayerDepth) {
    ShiftSortingOrders(virtualLayerDepth);
    return Self();
}

void ParticleFX::ShiftSortingOrders(int virtualLayerDepth) {
    if (!effectObject || virtualLayerDepth == 0) return;
    ExtensionMethods::UpdateSpriteSortOrder(effectObject, virtualLayerDepth);
    // Depths add up, so 2 and then 3 make 5, and the sum lets Recycle shift the object back to its
    // template's order.
    m_virtualLayerDepth += virtualLayerDepth;
}

int ParticleFX::Play() {
    if (effectObject) effectObject->SetActive(true);
    return instanceID;
}

IParticleFX::Ptr ParticleFX::RecycleSmooth() {
    if (IsRecycled) return Self();
    ForOtherMatches(&ParticleFX::RecycleSmooth);
    if (!effectObject || EmittersOf(*effectObject).empty()) return Recycle();
    for (const Ref<ParticleEmitter> emitter : EmittersOf(*effectObject)) emitter->Stop();
    return RecycleAfter(Longest(*effectObject, FadeSeconds));
}

IParticleFX::Ptr ParticleFX::Recycle() {
    const auto self = Self();
    if (!IsRecycled) ForOtherMatches(&ParticleFX::Recycle);
    // One of the others may have had this one in its own list and recycled it meanwhile; going on
    // would return it to the pools twice.
    if (IsRecycled) return self;
    Timer::StopOwnedBy(this);
    ShiftSortingOrders(-m_virtualLayerDepth);
    AssetPool::Recycle(effectObject);
    TypePool::Recycle(self);
    Unregister(self);
    // Comes after the pool call, since Reset sets the flag to false.
    IsRecycled = true;
    return self;
}

IParticleFX::Ptr ParticleFX::AutoRecycle() {
    if (!effectObject) return Self();
    // Measured once for each id, so later changes to an effect's emitters do not alter the time.
    if (!timeCache.contains(id)) timeCache[id] = Longest(*effectObject, LifeSeconds);
    maxLifetime = timeCache[id];
    return RecycleAfter(maxLifetime);
}

IParticleFX::Ptr ParticleFX::RecycleAfter(float timeInSec) {
    if (IsRecycled) return Self();
    const auto recycleThisUse = [self = Self(), generation = m_generation] {
        if (self->m_generation == generation) self->Recycle();
    };
    // The owner lets Recycle stop the timer and CompleteAll finish it early. If a 2-second timer
    // is running and a 0.5-second one is added, the shorter recycles the effect and the longer is
    // stopped.
    Timer::Wait(timeInSec, recycleThisUse)->Owner(this)->Start();
    return Self();
}

} // namespace Trevalon
