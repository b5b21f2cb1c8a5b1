/*
 * Turns a key press into a PNG with transparency. OnCreate sets up two disabled cameras, the
 * folder and three bitmaps of one fixed size. MakeScreenshot then fills the black and the white
 * bitmap, computes the third from them and writes it out, in that order, since each step reads
 * what the one before left in the shared bitmaps.
 */
#include "game/devtools/ScreenshotRecorder.h"

#include <fmt/chrono.h>

#include <cmath>
#include <filesystem>

#include "engine/app/Input.h"
#include "engine/app/Log.h"
#include "engine/app/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Rendering.h"
#include "engine/render/Window.h"

namespace Trevalon {
namespace {

/// Down to ten-thousandths of a second.
std::string LocalTimeStamp() {
    // The fraction is cut, not rounded, and padded to four digits: 7.03456 seconds past the minute
    // ends the stamp in 070345.
    double seconds = 0;
    const double fraction = std::modf(Time::Utc(), &seconds);
    return fmt::format("{:%Y%m%d%H%M%S}{:04}", fmt::localtime(static_cast<std::time_t>(seconds)),
                       static_cast<int>(fraction * 10'000));
}

/// A glow adds light without covering anything, so its colour can come out above 1.
Pixel Unblend(Color overBlack, Color overWhite) {
    // At opacity a, a colour c gives a*c over black and a*c + 1 - a over white, so the reds differ
    // by 1 - a. Red 0.3 over black and 0.7 over white means an opacity of 0.6 and a red of 0.3 /
    // 0.6 = 0.5.
    const float alpha = Clamp01(1 - (overWhite.r - overBlack.r));
    // Nothing covers this pixel, and the divisions below would be by zero.
    if (alpha == 0) return {};
    return Pixel::From(
        {Clamp01(overBlack.r / alpha), Clamp01(overBlack.g / alpha), Clamp01(overBlack.b / alpha), alpha});
}

} // namespace

REFLECT(ScreenshotRecorder, Component)
    .Field("folderBaseName", &ScreenshotRecorder::folderBaseName)
    .Field("videoFrame", &ScreenshotRecorder::videoFrame);

void ScreenshotRecorder::OnCreate() {
    mainCam = GetComponent<Camera>();
    CreateBlackAndWhiteCameras();
    CreateNewFolderForScreenshots();
    CacheAndInitialiseFields();
}

void ScreenshotRecorder::OnUpdate() {
    if (Input::KeyPressed("S")) StartRoutine(MakeScreenshot());
}

void ScreenshotRecorder::CreateBlackAndWhiteCameras() {
    whiteCam = CreateCamera("White Background Camera", Color::White());
    whiteCamObject = whiteCam->GetObject();
    blackCam = CreateCamera("Black Background Camera", Color::Black());
    blackCamObject = blackCam->GetObject();
}

Ref<Camera> ScreenshotRecorder::CreateCamera(const std::string& name, Color background) {
    // A child of this object, so it moves along with the main camera.
    const Ref<Camera> camera = SceneObject::Create(name, GetObject())->AddComponent<Camera>();
    camera->backgroundColor = background;
    camera->SetEnabled(false);
    return camera;
}

void ScreenshotRecorder::CreateNewFolderForScreenshots() {
    folderName = folderBaseName;
    std::filesystem::create_directories(folderName);
}

void ScreenshotRecorder::CacheAndInitialiseFields() {
    screenWidth = Window::Width();
    screenHeight = Window::Height();
    textureBlack = textureWhite = textureTransparentBackground = Bitmap(screenWidth, screenHeight);
}

Routine ScreenshotRecorder::MakeScreenshot() {
    co_await Wait::NextFrame();
    // There is no wait between the two renders, so both show the same moment; motion in between
    // would pass for opacity.
    RenderBlack();
    RenderWhite();
    CalculateOutputTexture();
    SavePng();
    ++videoFrame;
}

void ScreenshotRecorder::RenderCamToTexture(Camera& camera, Bitmap& image) const {
    // Copied for each picture, as the main camera may have zoomed since the last.
    camera.orthographicSize = mainCam->orthographicSize;
    // What a window that has shrunk no longer covers comes out transparent.
    image = Bitmap(screenWidth, screenHeight, Pixel::From(camera.backgroundColor));
    WriteScreenImageToTexture(Rendering::Capture(&camera), image);
}

// The two meet at their bottom left corners.
void ScreenshotRecorder::WriteScreenImageToTexture(const Bitmap& screen, Bitmap& image) {
    // Counts rows from the bottom. A screen 700 high in an image of 720 fills rows 719 up to 20,
    // and rows 0 to 19 keep the background.
    for (int up = 1; up <= std::min(screen.height, image.height); ++up) {
        std::copy_n(&screen.At(0, screen.height - up), std::min(screen.width, image.width),
                    &image.At(0, image.height - up));
    }
}

void ScreenshotRecorder::CalculateOutputTexture() {
    std::ranges::transform(textureBlack.pixels, textureWhite.pixels, textureTransparentBackground.pixels.begin(),
                           [](Pixel black, Pixel white) { return Unblend(black.ToColor(), white.ToColor()); });
}

void ScreenshotRecorder::SavePng() const {
    const std::string file = fmt::format("{0}/{1}shot.png", folderName, LocalTimeStamp());
    textureTransparentBackground.SavePng(file);
    Log::Info("Saved " + file);
}

void ScreenshotRecorder::DestroyCameras() {
    whiteCamObject->DestroyImmediate();
    blackCamObject->DestroyImmediate();
}

} // namespace Trevalon
