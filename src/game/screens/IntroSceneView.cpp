/*
 * Runs the opening scene as a hand-over between the ship's clip and a queue of dialogue steps.
 * OnViewShow dresses the actors, queues the steps and starts the clip; WaitUserInput halts the
 * clip and starts the queue, whose last step sets the ship moving again. The scene ends through
 * SceneCompleted or SkipScene, and both leave by FadeToNextScreen. hasSkipped is the flag they
 * share: once it is set, steps still in the queue do nothing.
 */
#include "game/screens/IntroSceneView.h"

#include "engine/motion/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ads_analytics/Analytics.h"
#include "game/audio_fx/Audio.h"
#include "game/audio_fx/SoundSet.h"
#include "game/characters/rig/FaceExpression.h"
#include "game/characters/rig/Inventory.h"
#include "game/core/events/UIEvent.h"
#include "game/core/localization/L.h"
#include "game/core/timing/Timer.h"
#include "game/devtools/Developer.h"
#include "game/screens/ActorDialogView.h"
#include "game/shell/AnimationActionEvent.h"
#include "game/shell/DeviceInfo.h"
#include "game/shell/GameBoot.h"
#include "game/shell/Globals.h"
#include "game/shell/ui/UISprites.h"
#include "game/shell/ui/ViewManager.h"

namespace Trevalon {
namespace {

constexpr auto kHero = "dutch";
constexpr auto kPet = "wolf";
constexpr auto kAnalyticsCategory = "Onboarding";
constexpr float kFadeSeconds = 2;
constexpr float kSkipFadeSeconds = 1;

// Each sound is played under its own tag, and SceneCompleted finds it again by that tag to fade it
// out.
constexpr struct {
    SoundID sound;
    const char* tag;
} kAmbience[] = {{SoundID::JUNGLE_AMB, "introJungle"}, {SoundID::OCEANWAVES, "introOcean"}};

} // namespace

REFLECT(IntroSceneView, BaseView);
REFLECT(IntroSceneAnimationState, View)
    .Field("ship", &IntroSceneAnimationState::ship)
    .Field("character", &IntroSceneAnimationState::character)
    .Field("pet", &IntroSceneAnimationState::pet)
    .Field("interfaceLayer", &IntroSceneAnimationState::interfaceLayer)
    .Field("introFadeScreen", &IntroSceneAnimationState::introFadeScreen)
    .Field("skipButton", &IntroSceneAnimationState::skipButton)
    .Method("SetFace", &IntroSceneAnimationState::SetFace)
    .Method("SetState", &IntroSceneAnimationState::SetState)
    .Method("SetPetState", &IntroSceneAnimationState::SetPetState)
    .Method("WaitUserInput", &IntroSceneAnimationState::WaitUserInput)
    .Method("SceneCompleted", &IntroSceneAnimationState::SceneCompleted);

void IntroSceneAnimationState::OnViewShow() {
    L::Init();
    Audio::Init();
    hasSkipped = false;
    Tween::Fade(introFadeScreen, 0, kFadeSeconds);
    // Holds for the length of the scene. SkipScene and the end of the closing fade set it back to
    // false.
    GameBoot::IGNORE_BACKGROUND_CHECK = true;
    skipButton->onClick.Set(Bind(&IntroSceneAnimationState::SkipScene));
    Analytics::SendActionEvent(kAnalyticsCategory, "IntroStart");

    DressActors();
    KeepSkipAboveDialogs();
    BuildDialogue();
    for (const auto& [sound, tag] : kAmbience) Audio::Play(sound)->Tag(tag)->FadeIn(kFadeSeconds);
    // FadeToNextScreen leaves the speed at 0, so a second showing would stand still without this.
    ship->SetSpeed(1);
    ship->Play("ShipEnter");
}

void IntroSceneAnimationState::DressActors() {
    character->GetComponent<Inventory>()->Load(kHero);
    character->GetComponent<FaceExpression>()->Load(kHero);
    character->GetComponent<SoundSet>()->Load(kHero);
    pet->GetComponent<Inventory>()->Load(kPet);
    pet->GetComponent<SoundSet>()->Load(kPet);
}

// The button moves onto the dialog's canvas while a dialog is up, so that the player can still
// reach it, and goes back to interfaceLayer when the dialog hides. Events of other views are
// ignored.
void IntroSceneAnimationState::KeepSkipAboveDialogs() {
    On<UIEvent>({UIEvent::VIEW_SHOWING, UIEvent::VIEW_HIDING}, [this](const UIEvent& e) {
        if (e.viewName != "ActorDialog") return;
        const Ref<ActorDialogView> dialog = ViewManager::GetView<ActorDialogView>();
        const bool isUp = e.type == UIEvent::VIEW_SHOWING;
        skipButton->GetObject()->SetParent(isUp ? dialog->canvas->GetObject() : interfaceLayer.Get(),
                                           Keep::LocalPlacement);
    });
}

// Only queues the steps; nothing is said until WaitUserInput starts the flow. Each step has to
// report success before the next one runs.
void IntroSceneAnimationState::BuildDialogue() {
    const Sprite* speaker = UISprites::Get("Tutorial", "icon_character_dutch");
    dialogue = ControlFlow::Create();
    dialogue.Add(Bind(
        [this, speaker](const StepReporter& step) { Say(step, "intro_landing", speaker, FaceExpressionType::HAPPY); }));
    dialogue.Add(
        Bind([this](const StepReporter& step) { Say(step, "intro_smartass", nullptr, FaceExpressionType::EVIL); }));
    // Lets the clip sail on from where WaitUserInput held it. After a skip it must not, because
    // FadeToNextScreen has stopped the ship for good.
    dialogue.Add(Bind([this](const StepReporter& step) {
        if (hasSkipped) return;
        ship->SetSpeed(1);
        step.SuccessNext();
    }));
}

// Shows one line and leaves the step open. The dialog's callback reports success, so the flow
// waits there for as long as the line is up.
void IntroSceneAnimationState::Say(const StepReporter& step, const std::string& line, const Sprite* speaker,
                                   FaceExpressionType face) {
    if (hasSkipped) return;
    // The callback runs after this call has returned, so it holds its own copy of the step rather
    // than the reference.
    ActorDialogView::Show(line, speaker, line, "", true, Globals::MIN_TUTORIAL_DIALOG_TIME, {},
                          [step] { step.SuccessNext(); });
    SetFace(face);
    Audio::Play(SoundID::BUTTON_TAP);
}

void IntroSceneAnimationState::SetFace(FaceExpressionType face) {
    character->GetComponent<FaceExpression>()->SetExpression(face);
}

void IntroSceneAnimationState::SetState(const std::string& state) { character->Play(state); }

void IntroSceneAnimationState::SetPetState(const std::string& state) {
    pet->Play(state);
    // Running is also the cue for mounting, so listeners get the pet's animator along with the
    // event.
    if (state == "pet_run") AnimationActionEvent::Emit(AnimationActionEvent::MOUNT_PET, pet);
}

// Speed 0 freezes the clip in place instead of ending it, so the last dialogue step can resume it
// by setting the speed to 1.
void IntroSceneAnimationState::WaitUserInput() {
    if (hasSkipped) return;
    ship->SetSpeed(0);
    dialogue.Start();
}

void IntroSceneAnimationState::SceneCompleted() {
    Analytics::SendActionEvent(kAnalyticsCategory, "IntroEnd");
    for (const auto& ambience : kAmbience) Audio::GetSoundBankBySoundID(ambience.tag)->FadeOutAndStop(kFadeSeconds);
    FadeToNextScreen(kFadeSeconds);
}

void IntroSceneAnimationState::SkipScene() {
    // Only the first tap counts. The flag is set before the dialog is hidden, so a step that runs
    // from here on returns without reporting success.
    if (std::exchange(hasSkipped, true)) return;
    ActorDialogView::Hide();
    Analytics::SendActionEvent(kAnalyticsCategory, "SkipIntro");
    GameBoot::IGNORE_BACKGROUND_CHECK = false;
    Audio::StopAll();
    FadeToNextScreen(kSkipFadeSeconds);
}

// The way out for both endings. The ship is stopped first, so that its clip does not go on calling
// methods during the fade.
void IntroSceneAnimationState::FadeToNextScreen(float seconds) {
    ship->SetSpeed(0);
    // The opening fade may still be running if the player skips early, and two tweens would pull
    // the same image towards 0 and 1 at once.
    Tween::Of(introFadeScreen).Kill();
    Tween::Fade(introFadeScreen, 1, seconds).OnComplete([] {
        GameBoot::IGNORE_BACKGROUND_CHECK = false;
        ViewManager::TransitionTo(Developer::AlwaysSkipTutorialScene() ? "Shop" : "Tutorial", {},
                                  DeviceInfo::IsLowProfile(), true);
    });
}

void IntroSceneAnimationState::OnViewHide() {
    ActorDialogView::Hide();
    Timer::StopOwnedBy(this);
    dialogue.Break();
    // The scene may end while a dialog still holds the button, so it is put back here whatever the
    // dialog's events did.
    skipButton->GetObject()->SetParent(interfaceLayer, Keep::LocalPlacement);
    skipButton->onClick.Clear();
}

} // namespace Trevalon
