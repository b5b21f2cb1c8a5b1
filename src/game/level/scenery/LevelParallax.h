#pragma once

#include <vector>

#include "game/level/scenery/ParallaxObject.h"

namespace Trevalon {

/// Moves the layers of a background after the camera, each by its depth.
class LevelParallax : public Component {
public:
    /// The tags of repeating and of plain layers, and the mark in the name of one that keeps the camera's height.
    static constexpr auto tagWrap = "ParallaxWrap";
    static constexpr auto tagParallax = "Parallax";
    static constexpr auto kNoVerticalParallax = "_NoY";

    /// The race camera, unless another is set.
    Ref<Camera> cam;

    /// Adopts what `Themes::GetBackground` made.
    void Init(Ref<SceneObject> background);
    /// Takes the background down; the component stays for the next one.
    void Destroy();

    /// Backgrounds are drawn for 4:3 and grow with wider screens.
    static float GetScaleMultiplier();
    /// Around the sprites directly below the object, in its own space.
    static Rect CalcBounds2D(Ref<SceneObject> target);

private:
    void OnLateUpdate() override;

    void LoadPrallaxObjects(Ref<SceneObject> fromObject);
    void AddNewParallaxObject(Ref<SceneObject> layer, bool isWrapping);
    void FitToScreen();

    std::vector<ParallaxObject> parallaxTargets;
    float m_scaleMultiplier = 1;
};

} // namespace Trevalon
