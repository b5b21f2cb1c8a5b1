/*
 * Builds small scenes, runs frames and checks which hooks ran and in what order. Witness
 * components write their hooks into one shared list, which a test empties with TakeCalls before
 * the part it wants to look at. Further tests cover destruction, copies, new parents, routines and
 * the messages for faulty templates. Errors inside a frame do not reach the test as exceptions but
 * are collected and read with TakeFaults.
 */
#include <gmock/gmock.h>

#include "engine/app/Loop.h"
#include "engine/app/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"
#include "support/engine/EngineTest.h"

using namespace engine;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;

// Empties the list as it returns it, so the next check sees only what happened since.
std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

struct Waypoint {
    Ref<Transform> at;
    float pause = 0;
};
REFLECT(Waypoint).Field("at", &Waypoint::at).Field("pause", &Waypoint::pause);

class Witness : public Component {
public:
    Ref<SceneObject> partner;
    std::vector<Waypoint> route;
    // Lets a test change the scene in the middle of a disable. It is not reflected below, so
    // templates cannot set it.
    std::function<void()> whenDisabled;

    void Note(const char* what) { calls.push_back(Name() + " " + what); }
    void Poke() { Note("poked"); }

    Routine Patrol() {
        Note("left");
        co_await Wait::Seconds(1);
        Note("arrived");
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDestroy() override { Note("destroy"); }
    void OnDisable() override {
        Note("disable");
        if (whenDisabled) whenDisabled();
    }
};
REFLECT(Witness, Component).Field("partner", &Witness::partner).Field("route", &Witness::route);

class Stepper : public Witness {
    void OnFixedUpdate() override { Note("fixed"); }
    void OnLateUpdate() override { Note("late"); }
};
REFLECT(Stepper, Witness);

// The test leaves partner empty, so the hook writes its note and then throws on the empty handle.
class EarlyThrower : public Witness {
    void OnFixedUpdate() override {
        Note("fixed");
        partner->Name();
    }
};
// The lower order puts it ahead of components with the default order, even those on objects that
// come earlier in the tree.
REFLECT(EarlyThrower, Witness).Order(-1);

TEST(Scene, HooksFollowTheEffectiveState) {
    const auto root = Spawn(R"(return object "a" { Witness {}, object "b" { active = false, Witness {} } })");
    // Children are created before their parent. An inactive object is created too, but not
    // enabled, and the start waits for the first frame.
    EXPECT_THAT(TakeCalls(), ElementsAre("b create", "a create", "a enable"));
    RunFrames(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("a start"));

    root->SetActive(false);
    // Has no effect yet: b is active itself, but its parent is not.
    root->Find("b")->SetActive(true);
    RunFrames(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("a disable"));

    root->SetActive(true);
    RunFrames(1);
    // a has started before and does not start again, while b starts now, at its first enable.
    EXPECT_THAT(TakeCalls(), ElementsAre("a enable", "b enable", "b start"));
}

TEST(Scene, PassesKeepTheirOrderAndSurviveAnException) {
    Spawn(R"(return object "r" { object "a" { Stepper {} }, object "b" { EarlyThrower {} } })");
    // Gets the first hooks out of the way, so that the list below holds only the passes.
    Loop::Frame(0);
    TakeCalls();
    // Time for two fixed steps in one frame: the fixed pass runs twice, the late pass once. b
    // throws in both, which leaves two faults, yet a still gets its turn.
    Loop::Frame(2 * Time::FixedStep());
    EXPECT_THAT(TakeCalls(), ElementsAre("b fixed", "a fixed", "b fixed", "a fixed", "a late"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("empty handle to SceneObject"), testing::_));
}

TEST(Scene, DestructionWaitsForTheFrameAndSparesARescuedChild) {
    const auto root = Spawn(R"(return object "a" { position = { 5, 0 }, Witness {}, object "spark" {} })");
    const auto witness = root->GetComponent<Witness>();
    const auto spark = root->Find("spark");
    const std::function<void()> poke = witness->Bind(&Witness::Poke);
    // Takes the child out of the tree while its parent is already being destroyed.
    witness->whenDisabled = [&] { spark->SetParent(nullptr); };
    RunFrames(1);
    TakeCalls();

    root->Destroy();
    // The object lives on until the end of the frame, so this call still arrives. The same call
    // after the frame does nothing and does not throw.
    poke();
    RunFrames(1);
    poke();
    EXPECT_THAT(TakeCalls(), ElementsAre("a poked", "a disable", "a destroy"));
    EXPECT_TRUE(spark->IsActiveInHierarchy());
    // The child stood at its parent's origin, so it keeps x = 5 after it has lost the parent.
    EXPECT_EQ(spark->GetTransform()->Position().x, 5);

    // A new object may take over the storage of the old one; the old handles must stay empty all
    // the same.
    SceneObject::Create("takes the free slot")->AddComponent<Witness>();
    EXPECT_FALSE(root || witness);
    EXPECT_THROW(witness->Poke(), std::runtime_error);
}

TEST(Scene, ACopyLinksToItsOwnPartsAndKeepsOutsideLinks) {
    const auto original = Spawn(R"(
        return object "a" { Witness { route = { { at = "deep/end", pause = 2 } } }, object "deep" { object "end" {} } })");
    const auto outsider = SceneObject::Create("outsider");
    original->GetComponent<Witness>()->partner = outsider;

    // The copy becomes a child of its own original. The child count of 1 below shows that it does
    // not contain a copy of itself.
    const auto copy = Scene::Instantiate(original, {.parent = original});
    const auto witness = copy->GetComponent<Witness>();
    EXPECT_TRUE(witness->route.at(0).at == copy->Find("deep/end")->GetTransform());
    EXPECT_EQ(witness->route.at(0).pause, 2);
    EXPECT_TRUE(witness->partner == outsider);
    EXPECT_EQ(copy->ChildCount(), 1);
}

TEST(Scene, ANewParentLeavesTheWorldPlacementEvenWhenMirrored) {
    const auto parent = Spawn(R"(return object "p" { position = { 3, 4, 1 }, rotation = 90, scale = { -2, 2 } })");
    const auto child = Spawn(R"(return object "c" { position = { 1, 1, 7 }, rotation = 30 })");
    child->SetParent(parent);
    const Transform& transform = *child->GetTransform();
    EXPECT_LT(glm::distance(transform.Position(), Vec3(1, 1, 7)), 1e-4);
    // (cos 30°, sin 30°): the child keeps its own angle and a length of 1, although the parent is
    // turned by 90°, doubled and mirrored.
    EXPECT_LT(glm::distance(transform.LocalToWorld().xAxis, Vec2(0.8660254, 0.5)), 1e-4);

    parent->GetTransform()->Translate({10, 0, 0});
    EXPECT_NEAR(transform.Position().x, 11, 1e-4);
}

TEST(Scene, ARoutineWaitsAndEndsWithItsObject) {
    const auto root = Spawn(R"(return object "r" { object "a" { Witness {} }, object "b" { Witness {} } })");
    RunFrames(1);
    for (const auto witness : root->GetComponentsInChildren<Witness>()) witness->StartRoutine(witness->Patrol());
    // Switching b off ends its routine, and switching it on again does not bring it back, so only
    // a arrives.
    root->Find("b")->SetActive(false);
    root->Find("b")->SetActive(true);
    TakeCalls();
    RunSeconds(0.9f);
    EXPECT_THAT(TakeCalls(), IsEmpty());
    // 0.9 + 0.2 seconds pass the wait of one second.
    RunSeconds(0.2f);
    EXPECT_THAT(TakeCalls(), ElementsAre("a arrived"));
}

TEST(Template, MistakesAreNamed) {
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        {R"(return object "a" { Wittness {} })", R"(a: unknown Component "Wittness")"},
        {R"(return object "a" { Witness { partner = "nobody" } })", R"(partner: no object "nobody")"},
        {R"(return object "a" { Witness { route = { { pause = "long" } } } })", "pause: expected a number"},
        {R"(return object "a" { postion = { 1, 2 } })", R"(unknown setting "postion")"},
        {R"(return object "a" { tag = triggers })", "unknown name triggers"},
        {"return 3", "expected object"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { Spawn(c.source); }, testing::ThrowsMessage<std::exception>(HasSubstr(c.message)));
    }
    // A template that fails halfway must not leave objects behind.
    EXPECT_EQ(Scene::ObjectCount(), 0);
}

TEST(Template, ABadOrMissingFileIsAFaultThatNamesIt) {
    EXPECT_FALSE(Template::Load("Test/Broken").Instantiate());
    // A path with ".." is refused, even though it would lead to the file that the line above has
    // just found.
    EXPECT_FALSE(Template::Load("Test/../Test/Broken"));
    EXPECT_THAT(TakeFaults(), ElementsAre(R"(Test/Broken.lua: Broken/Child: Transform: unknown field "wobble")",
                                          "Missing resource Test/../Test/Broken.lua"));
}

} // namespace
