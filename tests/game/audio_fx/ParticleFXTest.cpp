/*
 * Follows single particle effects from Play to their end. A played effect is listed in
 * ParticleFX::particleDB and leaves it when its time is up, on a stop event, on Recycle or through
 * CompleteAll; after that the same record can be handed out again. The tests therefore compare the
 * list itself, order included. The fixture has to start the timer and the table and pool its three
 * effects before any of them can be created.
 */
#include "game/audio_fx/ParticleFX.h"

#include <gtest/gtest.h>

#include "engine/motion/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/audio_fx/ParticleFXEvent.h"
#include "game/audio_fx/ParticlesMap.h"
#include "game/core/pools/AssetPoolItem.h"
#include "game/core/timing/Timer.h"
#include "game/level/LevelCamera.h"
#include "support/engine/EngineTest.h"

namespace Trevalon {
namespace {

using support::RunSeconds;

class ParticleFXTest : public testing::Test {
protected:
    void SetUp() override {
        Timer::Init();
        ParticlesMap::Init();
        for (const std::string id : {"Puff", "Nested", "Bare"}) {
            AssetPool::ProcessAssetPoolItem(AssetPoolItem::Create("effects/" + id));
        }
    }

    // Without AutoRecycle the effect stays listed until something ends it. It is both owned by and
    // attached to the given object: stop requests go by the owner, while the attachment ties the
    // effect to the object's life.
    static std::shared_ptr<ParticleFX> Held(const char* id, Ref<SceneObject> owner) {
        auto effect = ParticleFX::Create(id);
        effect->Owner(owner)->AttachTo(owner->GetTransform())->Play();
        return effect;
    }

    Ref<SceneObject> racer = SceneObject::Create("Racer");
    Ref<SceneObject> rival = SceneObject::Create("Rival");
};

TEST_F(ParticleFXTest, AnEffectEndsAfterItsLongestLifetime) {
    const struct {
        const char* id;
        float seconds;
    } cases[] = {{"Puff", 1.5f}, {"Nested", 2}, {"Bare", 0}};
    for (const auto& c : cases) {
        const auto effect = ParticleFX::Create(c.id);
        // Kept separately, so that the check after the end does not depend on the effect still
        // holding its object.
        const Ref<SceneObject> object = effect->effectObject;
        effect->AutoRecycle()->Play();
        EXPECT_EQ(effect->maxLifetime, c.seconds) << c.id;
        EXPECT_TRUE(object->IsActiveInHierarchy()) << c.id;
        // An effect with no lifetime, like Bare, must be gone within the extra 0.1 s.
        RunSeconds(c.seconds + 0.1f);
        EXPECT_FALSE(object->IsActiveInHierarchy()) << c.id;
    }
}

TEST_F(ParticleFXTest, StopRequestsPickByOwnerTagAndId) {
    const auto tagged = Held("Puff", racer), plain = Held("Puff", racer), nested = Held("Nested", racer);
    const auto rivals = Held("Puff", rival);
    tagged->Tag("ghost");
    rivals->Tag("ghost");

    // Neither of these two requests may end anything, so all four effects are still listed.
    ParticleFXEvent::Emit(ParticleFXEvent::STOP_ALL);
    ParticleFXEvent::Emit(ParticleFXEvent::STOP_ALL, racer, {.tag = ""});
    EXPECT_EQ(ParticleFX::particleDB.size(), 4u);

    // Owner and tag must both match: the rival's effect has the same tag and stays, as does the
    // racer's untagged one.
    ParticleFXEvent::Emit(ParticleFXEvent::STOP_ALL, racer, {.tag = "ghost"});
    EXPECT_EQ(ParticleFX::particleDB, (std::vector{plain, nested, rivals}));

    ParticleFXEvent::Emit(ParticleFXEvent::STOP_SMOOTH, racer, {.id = "Nested"});
    // A smooth stop lets the particles live out their time. Nested lasts 2 s, so it is still there
    // after 1.9 s and gone after 2.1 s.
    RunSeconds(1.9f);
    EXPECT_FALSE(nested->IsRecycled);
    RunSeconds(0.2f);
    EXPECT_EQ(ParticleFX::particleDB, (std::vector{plain, rivals}));

    // With no owner given, the id alone decides, and the effects of both racers end.
    ParticleFXEvent::Emit(ParticleFXEvent::STOP, {}, {.id = "Puff"});
    EXPECT_TRUE(ParticleFX::particleDB.empty());
}

TEST_F(ParticleFXTest, NothingOfOneUseReachesTheNext) {
    const auto first = Held("Puff", racer), second = Held("Puff", racer);
    second->VirtualLayerDepth(100);
    EXPECT_EQ(second->effectObject->GetComponent<ParticleEmitter>()->sortingOrder, 7 - 50'000);
    // Starts the slow end of the first effect, which is still under way while the second is
    // recycled and reused below.
    ParticleFX::Find({.owner = racer})->RecycleSmooth();

    // Calls on a recycled effect must do nothing, and Play answers -1. The list then holds just
    // the first one, which is fading.
    EXPECT_EQ(second->Recycle()->Tag("late")->Owner(racer)->InstanceID(3)->Play(), -1);
    EXPECT_EQ(ParticleFX::particleDB.size(), 1u);

    const auto reused = Held("Puff", rival);
    ASSERT_EQ(reused, second);
    // Long enough for the first effect to fade out and for a timer left from the earlier use to
    // fire. Neither may end the reused one.
    RunSeconds(3);
    EXPECT_EQ(ParticleFX::particleDB, std::vector{reused});
    EXPECT_EQ(reused->effectObject->GetComponent<ParticleEmitter>()->sortingOrder, 7);
}

// Three effects wait for their own end and one has lost its object along with the rival. The held
// one is neither, so it alone stays.
TEST_F(ParticleFXTest, CompleteAllEndsWhatWaitsAndWhatLostItsObject) {
    for (int i = 0; i < 3; ++i) Held("Puff", racer)->AutoRecycle();
    const auto held = Held("Puff", racer);
    Held("Puff", rival);
    rival->DestroyImmediate();
    ParticleFX::CompleteAll();
    EXPECT_EQ(ParticleFX::particleDB, std::vector{held});
}

TEST_F(ParticleFXTest, OnlyARaceUnderWayCullsWhatItsCameraDoesNotSee) {
    const auto race = SceneObject::Create("Race");
    const auto camera = SceneObject::Create("RaceCamera", race);
    camera->AddComponent<Camera>();
    camera->AddComponent<LevelCamera>();
    // Far from the origin, so that x = 900 is in view and x = 0 is not. Play gives a negative
    // number for an effect that it culls.
    camera->GetTransform()->SetPosition({900, 5, -20});
    const auto isShownAt = [](float x) {
        return ParticleFX::Create("Puff")->Position({x, 0, 0})->CameraCulling()->Play() >= 0;
    };
    EXPECT_TRUE(isShownAt(900));
    EXPECT_FALSE(isShownAt(0));
    race->SetActive(false); // back on the home screen
    EXPECT_TRUE(isShownAt(0));
}

} // namespace
} // namespace Trevalon
