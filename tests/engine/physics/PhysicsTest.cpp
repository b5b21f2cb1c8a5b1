/*
 * Tests the parts of physics that work on a scene: trigger contacts, the capsule controller on
 * terrain, and line casts. Ears on the objects write down the contact calls they get, and tests
 * empty them between frames to see what each frame brought. Contacts are found when frames run,
 * whereas the controller moves at once when told to and casts answer directly.
 */
#include "engine/physics/Physics.h"

#include <gmock/gmock.h>

#include "engine/physics/CapsuleController.h"
#include "engine/physics/PathTerrain.h"
#include "engine/scene/Transform.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Ear : Component, ITriggerListener {
    std::vector<std::string> heard;
    // Makes the listener change the scene in the middle of the contact calls.
    bool switchesOthersOff = false;

    void OnTriggerEnter(Ref<Collider> other) override {
        heard.push_back("enter " + other->Name());
        if (switchesOthersOff) other->GetObject()->SetActive(false);
    }
    void OnTriggerStay(Ref<Collider> other) override { heard.push_back("stay " + other->Name()); }
    void OnTriggerExit(Ref<Collider> other) override { heard.push_back("exit " + other->Name()); }

    // Empties the list as well, so each check sees only what came since the one before.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

// The child's trigger lies at the same place as the trap below, so the two touch from the start
// while the racer's own capsule is five units away.
Ref<SceneObject> Racer() {
    return support::Spawn(R"(return object "Racer" { layer = "Player", CapsuleController {},
        object "Ahead" { position = {5, 1}, BoxCollider { isTrigger = true } } })");
}

Ref<SceneObject> Trap() {
    return support::Spawn(R"(return object "Trap" { position = {5, 1}, CircleCollider { isTrigger = true } })");
}

TEST(Contacts, BothSidesHearOnceAndAChildKeepsItsOwn) {
    const auto racer = Racer();
    const Ref<Ear> body = racer->AddComponent<Ear>(), ahead = racer->Find("Ahead")->AddComponent<Ear>();
    const Ref<Ear> trap = Trap()->AddComponent<Ear>();
    support::RunFrames(2);
    // The first frame brings the enter and the second the stay.
    EXPECT_THAT(ahead->Take(), ElementsAre("enter Trap", "stay Trap"));
    EXPECT_THAT(trap->Take(), ElementsAre("enter Ahead", "stay Ahead"));
    // The child's contacts are not passed up to its parent.
    EXPECT_THAT(body->Take(), IsEmpty());

    racer->GetComponent<CapsuleController>()->Move({5, 0});
    support::RunFrames(1);
    // The move takes Ahead to x = 10 and the racer to the trap at 5. Both changes fall into one
    // frame, and the exit is heard before the enter.
    EXPECT_THAT(trap->Take(), ElementsAre("exit Ahead", "enter Racer"));
    EXPECT_THAT(body->Take(), ElementsAre("enter Trap"));

    trap->GetObject()->SetActive(false);
    trap->GetObject()->SetActive(true);
    support::RunFrames(1);
    // Off and on again between two frames: the racer hears a fresh enter, neither a stay nor an
    // exit.
    EXPECT_THAT(body->Take(), ElementsAre("enter Trap")) << "a reused object starts without contacts";
}

TEST(Contacts, FollowScaleAndLayersAndStopWhenAListenerSwitchesOneSideOff) {
    const Ref<Ear> first = Racer()->AddComponent<Ear>(), second = Racer()->AddComponent<Ear>();
    first->switchesOthersOff = true;
    const auto trap = Trap();
    const auto ghost = Trap();
    // Set before the first frame, so the ghost never gets to touch a racer under its old layer.
    ghost->SetLayer(Layer("Ghost"));
    Physics::SetLayersMeet(Layer("Ghost"), Layer("Player"), false);
    support::RunFrames(1);

    // At ten times its size the circle reaches both racers at x = 0. The minus sign mirrors it,
    // but its size still counts.
    for (const auto& grown : {trap, ghost}) grown->GetTransform()->SetLocalScale(Vec3(-10));
    support::RunFrames(2);
    EXPECT_THAT(first->Take(), ElementsAre("enter Trap"));
    // Both racers touch the trap in the same frame, but the first switches it off on hearing of
    // it, so the second must not be told any more.
    EXPECT_THAT(second->Take(), IsEmpty());
    EXPECT_TRUE(ghost->IsActiveSelf());
}

TEST(CapsuleController, LandsOnTerrainPassesRacersAndIsStoppedByAGate) {
    support::Spawn(R"(return object "Level" { position = {-10, -2},
        PathTerrain { points = { {0, 0}, {15, 0}, {20, 2}, {50, 2} }, rounding = 1 },
        object "Gate" { position = {30, 4}, BoxCollider { size = {1, 4} } } })");
    Racer()->GetTransform()->SetPosition({12, 0, 0});
    const auto controller = Racer()->GetComponent<CapsuleController>();
    // Without obstacles this would lead to x = 26.7. In world units the ground climbs from -2 to 0
    // between x = 5 and 10, and another racer stands at 12 on the way.
    for (int i = 0; i < 80; ++i) controller->Move({1 / 3.f, -0.5f});
    EXPECT_TRUE(controller->IsGrounded());
    // The gate's near side is at 20 - 0.5 = 19.5, and the capsule's radius of 0.6 stops its middle
    // at 18.9.
    EXPECT_NEAR(controller->GetTransform()->Position().x, 18.9f, 0.02f);
    EXPECT_NEAR(controller->Bounds().y, 0, 0.02f);
}

TEST(Casts, FindTheNearestSurfaceButNotWhatTheyStartInOrSkim) {
    support::Spawn(R"(return object "Level" {
        object "Left" { PathTerrain { points = { {0, 0}, {10, 0} } } },
        object "Right" { PathTerrain { points = { {10, 0}, {20, 0}, {20, 3}, {24, 3}, {28, 5} } } },
        object "Spikes" { layer = "Obstacles", position = {5, 1}, BoxCollider { isTrigger = true } },
        object "Racer" { position = {15, 4}, CapsuleController {} } })");
    const LayerMask all = LayerMask::All();
    const struct {
        const char* name;
        Vec2 from, to;
        LayerMask mask;
        std::string hits;
        Vec2 at;
    } cases[] = {{"trigger first", {5, 9}, {5, -9}, all, "Spikes", {5, 1.5f}},
                 {"masked out", {5, 9}, {5, -9}, Layer(), "Left", {5, 0}},
                 {"starts inside", {5, 1}, {5, -9}, all, "Left", {5, 0}},
                 {"too short", {2, 9}, {2, 0.1f}, all},
                 {"down from the ground", {2, 0}, {2, -9}, all, "Left", {2, 0}},
                 {"down a seam", {10, 9}, {10, -9}, all, "Left", {10, 0}},
                 {"skims a seam", {9.5f, 0}, {11, 0}, all},
                 {"from the ground into its wall", {19, 0}, {21, 0}, all, "Right", {20, 0}},
                 {"sideways from a slope", {26, 4}, {27, 4}, all},
                 {"capsule", {0, 5}, {19, 5}, all, "Racer", {14.4f, 5}}};
    // A line that starts on the ground and goes straight down hits it at the start, while one
    // along the surface hits nothing, even across the seam at x = 10. Going sideways into the
    // slope from a point on it, (26, 4), counts as no hit either.
    for (const auto& c : cases) {
        const auto hit = Physics::Linecast(c.from, c.to, c.mask);
        EXPECT_EQ(hit ? hit->collider->Name() : "", c.hits) << c.name;
        // On a miss the expected point is compared with itself, so cases without a hit can leave
        // it out.
        EXPECT_LT(glm::distance(hit ? Vec2(hit->point) : c.at, c.at), 0.01f) << c.name;
    }
}

} // namespace
} // namespace engine
