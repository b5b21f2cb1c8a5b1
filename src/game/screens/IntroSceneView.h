#pragma once

#include <string>

#include "game/characters/rig/FaceExpressionType.h"
#include "game/core/timing/ControlFlow.h"
#include "game/shell/ui/BaseView.h"

namespace engine {
class Animator;
class Image;
} // namespace engine

namespace Trevalon {

/// The opening cut scene. Its template holds the scene, and IntroSceneAnimationState plays it.
class IntroSceneView : public BaseView {};

/// Sails the ship in, holds it for two lines of dialogue, and fades out into the tutorial. It sits beside the ship's
/// animator, whose clip tells the story by calling the public methods.
class IntroSceneAnimationState : public View {
public:
    Ref<Animator> ship;
    Ref<Animator> character;
    Ref<Animator> pet;
    /// The skip button's parent, except while a dialog is up.
    Ref<SceneObject> interfaceLayer;
    Ref<Image> introFadeScreen;
    Ref<Button> skipButton;

    void SetFace(FaceExpressionType face);
    void SetState(const std::string& state);
    void SetPetState(const std::string& state);
    void WaitUserInput();
    void SceneCompleted();
    void SkipScene();

private:
    void OnViewShow() override;
    void OnViewHide() override;
    void DressActors();
    void KeepSkipAboveDialogs();
    void BuildDialogue();
    void Say(const StepReporter& step, const std::string& line, const Sprite* speaker, FaceExpressionType face);
    void FadeToNextScreen(float seconds);

    ControlFlow dialogue;
    bool hasSkipped = false;
};

} // namespace Trevalon
