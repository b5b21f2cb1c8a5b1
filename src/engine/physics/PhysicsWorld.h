#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collider.h"

class b2DynamicTree;

namespace engine {

/// The index of the colliders that are switched on, and their contacts; the game asks `Physics` instead.
/// A step looks only at colliders that changed, so it costs the same however long the level is.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteChange(const Collider& collider);
    void SetLayersMeet(Layer a, Layer b, bool meet);

    /// Those that may reach into `area`, oldest first.
    std::vector<Collider*> CollidersIn(const Rect& area, LayerMask mask);
    std::vector<const Figure*> SolidsFor(const Collider& controller, const Rect& area);

    /// Finds the contacts that began or ended and tells the listeners.
    void Step();

private:
    /// A collider's stay in the world. Each one has a new number, so news for an earlier stay finds nobody.
    using BodyId = int;
    struct Body {
        Collider* collider;
        int proxy = -1;
        bool isUnplaced = false;
        bool isUnchecked = false;
        /// Sorted.
        std::vector<BodyId> touching;
    };
    /// The lower number first.
    using Pair = std::pair<BodyId, BodyId>;
    using Hook = void (ITriggerListener::*)(Ref<Collider>);

    PhysicsWorld();

    Body* Find(BodyId id);
    void PlaceChangedBodies();
    std::vector<BodyId> BodiesIn(const Rect& area, LayerMask mask);
    std::vector<BodyId> BodiesTouching(BodyId id);
    void UpdateContacts(BodyId id, std::vector<Pair>& begun, std::vector<Pair>& ended);
    /// Whether any listener wants to hear that the contact stays.
    bool Tell(Pair pair, Hook hook);
    bool TellOneSide(BodyId side, BodyId other, Hook hook);

    std::unique_ptr<b2DynamicTree> m_tree;
    std::unordered_map<BodyId, Body> m_bodies;
    std::unordered_map<const Collider*, BodyId> m_idOf;
    BodyId m_lastId = 0;
    /// Changed since the tree was last brought up to date, and since the last step.
    std::vector<BodyId> m_unplaced;
    std::vector<BodyId> m_unchecked;
    std::vector<Pair> m_staying;
    std::array<LayerMask, Layer::kCount> m_meets;
};

} // namespace engine
