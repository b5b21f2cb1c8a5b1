#pragma once

#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/scene/Routine.h"
#include "game/core/Prelude.h"

namespace Trevalon {

/// Beside a camera, saves what it sees with a transparent background when S is pressed. It renders the view over black
/// and over white, and takes each pixel's opacity from how little the two differ.
class ScreenshotRecorder : public Component {
public:
    /// Relative to the working folder.
    std::string folderBaseName = "Screenshots";
    std::string folderName;
    Ref<SceneObject> whiteCamObject;
    Ref<Camera> whiteCam;
    Ref<SceneObject> blackCamObject;
    Ref<Camera> blackCam;
    Ref<Camera> mainCam;
    /// How many pictures were saved.
    int videoFrame = 0;
    /// Of all pictures: the window's when the recorder was created.
    int screenWidth = 0;
    int screenHeight = 0;
    Bitmap textureBlack;
    Bitmap textureWhite;
    Bitmap textureTransparentBackground;

    Routine MakeScreenshot();
    void CalculateOutputTexture();
    void DestroyCameras();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void CreateBlackAndWhiteCameras();
    Ref<Camera> CreateCamera(const std::string& name, Color background);
    void CreateNewFolderForScreenshots();
    void CacheAndInitialiseFields();
    void RenderBlack() { RenderCamToTexture(*blackCam, textureBlack); }
    void RenderWhite() { RenderCamToTexture(*whiteCam, textureWhite); }
    void RenderCamToTexture(Camera& camera, Bitmap& image) const;
    static void WriteScreenImageToTexture(const Bitmap& screen, Bitmap& image);
    void SavePng() const;
};

} // namespace Trevalon
