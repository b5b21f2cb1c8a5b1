/*
 * Keeps switched-on colliders in a Box2D tree and works out which of them touch. Add and
 * NoteChange only queue a body; a query first places the queued ones in the tree, and Step
 * compares the old and new contacts of the changed ones before it tells any listener. Each contact
 * is stored in the sorted touching lists of both bodies, which have to change together. Listeners
 * may add or remove colliders while they are told, so the queues and pairs hold numbers, and these
 * are looked up again before use.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_dynamic_tree.h>

#include <algorithm>
#include <utility>

#include "engine/app/Log.h"
#include "engine/app/Loop.h"

namespace engine {
namespace {

const LoopHook hook(Phase::Contacts, [] { PhysicsWorld::Get().Step(); });

b2AABB ToBox(const Rect& rect) { return {{rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}}; }

// One infinite or NaN term makes the whole sum infinite or NaN, so a single test covers all four.
bool IsFinite(const Rect& rect) { return std::isfinite(rect.x + rect.y + rect.width + rect.height); }

struct ProxyList {
    std::vector<int> found;

    bool QueryCallback(int proxy) {
        found.push_back(proxy);
        return true;
    }
};

} // namespace

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed, since colliders may leave it while the process ends.
    static PhysicsWorld& world = *new PhysicsWorld;
    return world;
}

PhysicsWorld::PhysicsWorld() : m_tree(std::make_unique<b2DynamicTree>()) { m_meets.fill(LayerMask::All()); }

void PhysicsWorld::Add(Collider& collider) {
    // Numbers only rise, so sorting by number is sorting by age. The entry must exist before
    // NoteChange, which ignores colliders it cannot find.
    m_idOf[&collider] = ++m_lastId;
    m_bodies.emplace(m_lastId, Body{&collider});
    NoteChange(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    const auto entry = m_idOf.extract(&collider);
    if (!entry) return;
    const BodyId id = entry.mapped();
    const Body& body = m_bodies.at(id);
    // Clears the other side's record, so no later comparison reports an end. The number may remain
    // in the queues and in m_staying, where a failed lookup drops it.
    for (const BodyId other : body.touching) std::erase(m_bodies.at(other).touching, id);
    if (body.proxy != b2_nullNode) m_tree->DestroyProxy(body.proxy);
    m_bodies.erase(id);
}

void PhysicsWorld::NoteChange(const Collider& collider) {
    const auto entry = m_idOf.find(&collider);
    if (entry == m_idOf.end()) return;
    Body& body = m_bodies.at(entry->second);
    // The flags keep a body from being queued twice, however often it changes between two queries
    // or steps.
    if (!std::exchange(body.isUnplaced, true)) m_unplaced.push_back(entry->second);
    if (!std::exchange(body.isUnchecked, true)) m_unchecked.push_back(entry->second);
}

void PhysicsWorld::SetLayersMeet(Layer a, Layer b, bool meet) {
    for (const auto& [layer, other] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& meets = m_meets[layer.Index()];
        // The second form takes one layer out: from 111 without 010, ~(000 | 010) gives 101. No
        // body is queued, so existing contacts are compared again only when one of their colliders
        // changes.
        meets = meet ? meets | other : ~(~meets | other);
    }
}

std::vector<Collider*> PhysicsWorld::CollidersIn(const Rect& area, LayerMask mask) {
    std::vector<Collider*> colliders;
    for (const BodyId id : BodiesIn(area, mask)) colliders.push_back(m_bodies.at(id).collider);
    return colliders;
}

std::vector<const Figure*> PhysicsWorld::SolidsFor(const Collider& controller, const Rect& area) {
    std::vector<const Figure*> solids;
    for (const Collider* collider : CollidersIn(area, m_meets[controller.GetObject()->GetLayer().Index()]))
        if (collider->StopsControllers()) solids.push_back(&collider->WorldFigure());
    return solids;
}

void PhysicsWorld::Step() {
    std::vector<Pair> begun, ended;
    // Taking the list first leaves changes made by listeners for the next step. All comparisons
    // are finished before the first listener runs.
    for (const BodyId id : std::exchange(m_unchecked, {})) UpdateContacts(id, begun, ended);

    for (const Pair& pair : ended) {
        std::erase(m_staying, pair);
        Tell(pair, &ITriggerListener::OnTriggerExit);
    }
    // Comes before the new pairs, so a contact is not told Enter and Stay in the same step. Pairs
    // for which no listener wants Stay drop out of the list but remain contacts, and still get
    // their exit.
    for (const Pair& pair : std::exchange(m_staying, {}))
        if (Tell(pair, &ITriggerListener::OnTriggerStay)) m_staying.push_back(pair);
    for (const Pair& pair : begun)
        if (Tell(pair, &ITriggerListener::OnTriggerEnter)) m_staying.push_back(pair);
}

PhysicsWorld::Body* PhysicsWorld::Find(BodyId id) {
    const auto entry = m_bodies.find(id);
    return entry == m_bodies.end() ? nullptr : &entry->second;
}

void PhysicsWorld::PlaceChangedBodies() {
    for (const BodyId id : m_unplaced) {
        Body* body = Find(id);
        if (!body) continue;
        body->isUnplaced = false;
        const Rect bounds = body->collider->Bounds();
        // Such a body keeps its last place in the tree, or stays out of it, until its next change
        // queues it again.
        if (!IsFinite(bounds)) continue;
        if (body->proxy == b2_nullNode) {
            body->proxy = m_tree->CreateProxy(ToBox(bounds), reinterpret_cast<void*>(static_cast<std::intptr_t>(id)));
        } else {
            m_tree->MoveProxy(body->proxy, ToBox(bounds), {0, 0});
        }
    }
    m_unplaced.clear();
}

std::vector<PhysicsWorld::BodyId> PhysicsWorld::BodiesIn(const Rect& area, LayerMask mask) {
    PlaceChangedBodies();
    ProxyList proxies;
    m_tree->Query(&proxies, ToBox(area));
    std::vector<BodyId> ids = std::move(proxies.found);
    // Up to here the list holds the tree's proxy numbers; each is replaced by the body number
    // stored with it.
    for (BodyId& id : ids) id = static_cast<BodyId>(reinterpret_cast<std::intptr_t>(m_tree->GetUserData(id)));
    std::erase_if(ids, [&](BodyId id) { return !mask.Contains(m_bodies.at(id).collider->GetObject()->GetLayer()); });
    // Gives callers the oldest first, and UpdateContacts needs this order for its binary searches.
    std::ranges::sort(ids);
    return ids;
}

std::vector<PhysicsWorld::BodyId> PhysicsWorld::BodiesTouching(BodyId id) {
    const Collider& collider = *m_bodies.at(id).collider;
    std::vector<BodyId> ids = BodiesIn(collider.Bounds(), m_meets[collider.GetObject()->GetLayer().Index()]);
    // Drops the collider itself and others on its object, pairs without a trigger, and those whose
    // boxes meet but whose figures do not. The order is kept.
    std::erase_if(ids, [&](BodyId otherId) {
        const Collider& other = *m_bodies.at(otherId).collider;
        return other.GetObject() == collider.GetObject() || !(collider.IsTrigger() || other.IsTrigger()) ||
               !collider.WorldFigure().Overlaps(other.WorldFigure());
    });
    return ids;
}

void PhysicsWorld::UpdateContacts(BodyId id, std::vector<Pair>& begun, std::vector<Pair>& ended) {
    Body* body = Find(id);
    if (!body) return;
    body->isUnchecked = false;
    // For body 4, going from {2, 5} to {5, 7} ends (2, 4) and begins (4, 7). The other body's list
    // is changed too, so if it is checked in the same step it does not report the pair again.
    const std::vector<BodyId> before = std::exchange(body->touching, BodiesTouching(id));
    for (const BodyId other : before) {
        if (std::ranges::binary_search(body->touching, other)) continue;
        std::erase(m_bodies.at(other).touching, id);
        ended.push_back(std::minmax(id, other));
    }
    for (const BodyId other : body->touching) {
        if (std::ranges::binary_search(before, other)) continue;
        std::vector<BodyId>& theirs = m_bodies.at(other).touching;
        theirs.insert(std::ranges::lower_bound(theirs, id), id);
        begun.push_back(std::minmax(id, other));
    }
}

bool PhysicsWorld::Tell(Pair pair, Hook hook) {
    const bool firstWantsStay = TellOneSide(pair.first, pair.second, hook);
    // The call stands before the || so that the second side is told even when the first wants
    // Stay.
    return TellOneSide(pair.second, pair.first, hook) || firstWantsStay;
}

bool PhysicsWorld::TellOneSide(BodyId side, BodyId other, Hook hook) {
    if (!Find(side)) return false;
    // Collected beforehand, because a listener may change the object's components while the loop
    // runs.
    std::vector<Ref<Component>> listeners;
    for (Component* component : Find(side)->collider->GetObject()->ComponentList())
        if (dynamic_cast<ITriggerListener*>(component)) listeners.push_back(component);

    bool wantsStay = false;
    for (const Ref<Component>& component : listeners) {
        // Any listener may switch either collider off, as when a pick-up goes back to its pool.
        if (!Find(side) || !Find(other)) return false;
        auto* listener = dynamic_cast<ITriggerListener*>(component.Get());
        if (!listener) continue;
        if (component->IsActiveAndEnabled()) Guarded([&] { (listener->*hook)(Find(other)->collider); });
        // Counts a switched-off listener as well, so the pair is kept and Stay reaches it once it
        // is on again. A listener with the default OnTriggerStay clears its wish at the first such
        // call.
        wantsStay |= listener->m_wantsStay;
    }
    return wantsStay;
}

} // namespace engine
