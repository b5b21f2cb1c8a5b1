/*
 * Dresses character and pet bodies built from templates, then judges them by the sprite ids they
 * show or by the animator state they are in. Dressed builds a rig with its model and face, and
 * Shown flattens that rig into a list of ids which a test can compare whole. Tests that depend on
 * time run the loop through RunSeconds or RunFrames, so that face toggles and animator transitions
 * can progress between the checks.
 */
#include <gtest/gtest.h>

#include "engine/motion/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/rig/FaceExpression.h"
#include "game/characters/rig/Inventory.h"
#include "game/core/timing/Timer.h"
#include "game/shell/AnimationActionEvent.h"
#include "support/engine/EngineTest.h"

namespace Trevalon {
namespace {

Ref<Inventory> Dressed(std::string_view id, std::string_view body = "Prefabs/Characters/CharacterAnimation") {
    const auto rig = Template::Load(body).Instantiate()->GetComponentInChildren<Inventory>();
    rig->Load(id);
    // The face is optional, so the same helper serves bodies with and without a FaceExpression.
    if (const auto face = rig->GetComponent<FaceExpression>()) face->SetFace(id);
    return rig;
}

/// The ids of the pictures on show that contain `word`, in the skeleton's order.
std::vector<std::string> Shown(const Inventory& rig, std::string_view word) {
    std::vector<std::string> ids;
    for (const auto& renderer : rig.GetComponentsInChildren<SpriteRenderer>()) {
        // An empty word is found at position 0 of any id, so Shown(rig, "") lists every picture on
        // show. Renderers without a sprite are passed over.
        if (renderer->sprite && renderer->sprite->id.find(word) != std::string::npos)
            ids.push_back(renderer->sprite->id);
    }
    return ids;
}

using Ids = std::vector<std::string>;

TEST(Rig, EveryModelDressesTheWholeSkeletonAndLeavesNothingOfTheLast) {
    const auto hero = Dressed("dutch");
    const auto pet = Dressed("wolf", "Prefabs/Characters/PetAnimation");
    const auto models = InventoryModel::GetSupported(true);
    EXPECT_EQ(models.size(), 18u);
    for (const auto& model : models) {
        // Both rigs are reused from model to model, so a part that Load fails to replace still
        // shows the previous model's picture.
        Inventory& rig = model->IsPet ? *pet : *hero;
        rig.Load(model->id);
        if (!model->IsPet) rig.GetComponent<FaceExpression>()->SetFace(model->id);
        // The pictures from the model's own folder must equal the full list. A leftover
        // heroes/dutch/torso on a rig now loaded as mike would appear in the second list only.
        EXPECT_EQ(Shown(rig, "/" + model->id + "/"), Shown(rig, "")) << model->id;
        // Two empty lists would also compare equal, so a minimum number of pictures is required
        // too.
        EXPECT_GE(Shown(rig, "").size(), model->IsPet ? 11u : 15u) << model->id;
    }
}

TEST(Rig, RefusesIdsThatNameNoModel) {
    const auto rig = Dressed("mike");
    for (const char* id : {"", "nobody", "../Faces/dutch", "../Inventory/dutch", "./dutch"}) {
        rig->Load(id);
        // A refused id must leave the outfit as it was, so mike's torso stays through all the
        // attempts.
        EXPECT_EQ(Shown(*rig, "torso"), Ids{"heroes/mike/torso"}) << id;
    }
    EXPECT_EQ(support::TimesLogged("Character can not load Inventory with id: "), 4);
}

TEST(Rig, TwinsAndCopiesSwitchTheirOwnHands) {
    const auto first = Dressed("ari"), second = Dressed("ari");
    // The copy is taken before any hand changes, so it starts with both hands closed. Each rig
    // then opens a different hand, and a state shared between them would show up as a wrong id in
    // one of the three lists.
    const auto copy = Scene::Instantiate(first->GetObject())->GetComponent<Inventory>();
    first->SetState("HAND_OPEN_LEFT");
    copy->SetState("HAND_OPEN_RIGHT");
    EXPECT_EQ(Shown(*first, "hand"), (Ids{"heroes/ari/hand_open_left", "heroes/ari/hand_closed_right"}));
    EXPECT_EQ(Shown(*second, "hand"), (Ids{"heroes/ari/hand_closed_left", "heroes/ari/hand_closed_right"}));
    EXPECT_EQ(Shown(*copy, "hand"), (Ids{"heroes/ari/hand_closed_left", "heroes/ari/hand_open_right"}));
}

TEST(Rig, ARandomHeroIsOneAlreadyLoadedAndNeverAPet) {
    InventoryModel::Load("wolf");
    // With just a pet loaded there is no hero to pick, and the result is an empty id. This holds
    // only if no hero model is loaded when the test starts.
    EXPECT_EQ(Inventory::GetRandomInventory(), "");
    InventoryModel::Load("cro");
    // One draw could miss a pet by luck. If wolf were picked at even odds, ten draws would all
    // miss it about once in 1024 runs.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Inventory::GetRandomInventory(), "cro");
}

TEST(Rig, OnlyTheLastToggleOfTheFaceCompletes) {
    Timer::Init();
    const auto rig = Dressed("cleo");
    const auto face = rig->GetComponent<FaceExpression>();
    face->ToggleExpressions(FaceExpressionType::DEAD, FaceExpressionType::EVIL, 0.2f);
    face->ToggleExpressions(FaceExpressionType::HAPPY, FaceExpressionType::CONFIDENT, 0.6f);
    support::RunSeconds(0.4f);
    // At 0.4 s the first toggle's 0.2 s has passed, so a timer left running would show the evil
    // face here. The second toggle completes at 0.6 s, before the check at 0.8 s.
    EXPECT_EQ(Shown(*rig, "face"), Ids{"heroes/cleo/face_happy"});
    support::RunSeconds(0.4f);
    EXPECT_EQ(Shown(*rig, "face"), Ids{"heroes/cleo/face_confident"});
}

TEST(Rig, TheBodyFollowsARaceAndReportsItsMoments) {
    const auto animator = Dressed("bryn")->GetComponent<Animator>();
    std::string heard;
    GameEvent::On<AnimationActionEvent>("test", {"STEP", "JUMP", "LAND", "MOUNT_PET"},
                                        [&](const AnimationActionEvent& e) { heard = e.type; });
    // Each leg starts from the state in which the previous one ended, so the order of the rows
    // matters: the double jump needs the jump before it. The landing is checked after just 0.05 s,
    // while it still plays, and the next leg gives it 0.4 s to turn into a run without a pulse.
    const struct {
        const char* pulse;
        bool grounded, mounted;
        float rise, seconds;
        const char* state;
        const char* lastHeard;
    } race[] = {{"", true, false, 0, 0.3f, "character_run", "STEP"},
                {"jump", false, false, 20, 0.2f, "character_jump", "JUMP"},
                {"double_jump", false, false, 20, 0.2f, "character_double_jump", "JUMP"},
                {"", false, false, -10, 0.5f, "character_fall", ""},
                {"land", true, false, 0, 0.05f, "character_land", "LAND"},
                {"", true, false, 0, 0.4f, "character_run", "STEP"},
                {"", true, true, 0, 0.6f, "character_mounted", "MOUNT_PET"},
                {"jump", false, true, 20, 0.2f, "character_mounted_jump", ""},
                {"", false, false, -10, 0.1f, "character_fall", ""}};
    animator->SetFloat("runSpeed", 15.5f);
    for (const auto& leg : race) {
        // Clearing per leg makes the double jump report its own JUMP instead of passing on the one
        // from the leg before.
        heard.clear();
        animator->SetBool("hittingGround", leg.grounded);
        animator->SetBool("mounted", leg.mounted);
        animator->SetFloat("motionVelocity", leg.rise);
        // The pulse is up for a single frame, so the transition has to be taken in that frame and
        // must not repeat during the rest of the leg.
        animator->SetBool(leg.pulse, true);
        support::RunFrames(1);
        animator->SetBool(leg.pulse, false);
        support::RunSeconds(leg.seconds);
        EXPECT_TRUE(animator->IsInState(leg.state)) << leg.state;
        EXPECT_EQ(heard, leg.lastHeard) << leg.state;
    }
}

TEST(Rig, StatesPlayedByNameHoldWithoutParameters) {
    const auto animator = Dressed("izel")->GetComponent<Animator>();
    for (const char* state : {"character_idle", "character_run", "character_jump", "character_fall", "character_die",
                              "character_mounted", "character_finish1", "character_finish2", "character_finish3",
                              "character_finish4", "character_home_idle_1", "character_home_idle_2", "buy_success"}) {
        animator->Play(state);
        // A transition that fires on default parameter values would carry the body out of the
        // state within this second.
        support::RunSeconds(1);
        EXPECT_TRUE(animator->IsInState(state)) << state;
    }
}

} // namespace
} // namespace Trevalon
