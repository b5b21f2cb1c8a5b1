#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// Draws the UI below it in hierarchy order. Canvases are sorted among the world's renderers, by default on the layer
/// `UI`; of two with the same order, the one enabled later is in front. A canvas inside another one only takes its part
/// out of the outer one's order, as a backdrop that must lie behind the racers does.
///
/// A canvas with a `CanvasScaler` covers the window, and is kept in the world exactly over the main camera's view. So
/// UI and world share one space: a world object put at a rectangle's `Position()` appears on that rectangle, and the
/// other way round. Only the units differ: `WorldScale()` of a rectangle is the world units per canvas unit.
class Canvas : public Renderer {
public:
    Canvas() { sortingLayer = SortingLayer::UI; }

    /// Fits every canvas to the window and the camera, and lays everything out. It happens at the end of every frame;
    /// call it to read positions earlier than that.
    static void UpdateAll();
    /// The enabled ones.
    static std::vector<Canvas*> FrontToBack();

    /// From an object below a canvas to screen points. It leaves the camera out, and with it the rounding errors that
    /// would make a screen shiver far from the world's origin.
    static Affine ScreenFrom(const Transform& transform);

    /// The frontmost object of this canvas that stops the pointer at that screen point.
    Ref<SceneObject> HitTest(Vec2 screenPoint) const;

    Rect Bounds() const override;
    void Draw(const Painter& painter) override;
    bool IsPartOfScreen() const override { return false; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    std::pair<float, int> TieBreaker() const override { return {0, m_enabledAt}; }

private:
    int m_enabledAt = 0;
};

/// Makes a canvas cover the window. The canvas is at least as large as the reference resolution on both axes, and grows
/// along the one on which the window has room to spare.
class CanvasScaler : public Component {
public:
    static constexpr Vec2 kStandardResolution{1280, 720};

    Vec2 referenceResolution = kStandardResolution;

    /// Pixels per canvas unit.
    float ScaleFactor() const { return ScaleFactorFor(referenceResolution); }
    static float ScaleFactorFor(Vec2 resolution);
    void Fit();

protected:
    void OnCreate() override { Fit(); }
    void OnEnable() override { Fit(); }
};

} // namespace engine
