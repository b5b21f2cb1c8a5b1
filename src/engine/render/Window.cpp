#include "engine/render/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "engine/app/Device.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kHeadlessSupersampling = 2;
constexpr int kMinimumWidth = 480;
constexpr int kMinimumHeight = 320;

SDL_Window* window = nullptr;
SDL_Surface* offscreen = nullptr;
SDL_Renderer* device = nullptr;
int deviceGeneration = 1;
SDL_Point size{1280, 720};

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

void CloseDevice() {
    if (device) SDL_DestroyRenderer(device);
    SDL_FreeSurface(offscreen);
    device = nullptr;
    offscreen = nullptr;
    ++deviceGeneration;
}

void OpenOffscreenDevice() {
    offscreen = SDL_CreateRGBSurfaceWithFormat(0, size.x * kHeadlessSupersampling, size.y * kHeadlessSupersampling, 32,
                                               SDL_PIXELFORMAT_RGBA32);
    device = offscreen ? SDL_CreateSoftwareRenderer(offscreen) : nullptr;
    if (!device) Fail("Cannot draw off screen");
}

void NoteSize(int width, int height) {
    size = {std::max(width, 1), std::max(height, 1)};
    Device::SetScreenSize(Window::Size());
}

void NoteWindowSize() {
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    NoteSize(width, height);
}

SDL_BlendMode ToSdl(Blend blend) {
    switch (blend) {
        case Blend::Additive: return SDL_BLENDMODE_ADD;
        case Blend::Opaque: return SDL_BLENDMODE_NONE;
        default: return SDL_BLENDMODE_BLEND;
    }
}

/// The draw list's y points up and the device's down.
std::vector<SDL_Vertex> ToDevice(const DrawList& frame) {
    const float scale = Window::Supersampling();
    const float height = Window::Height();
    std::vector<SDL_Vertex> vertices(frame.Vertices().size());
    SDL_Vertex* out = vertices.data();
    for (const DrawList::Vertex& vertex : frame.Vertices()) {
        Vec2 at(vertex.position.x * scale, (height - vertex.position.y) * scale);
        // The software renderer cuts off a rectangle's place and its size separately, which opens cracks between tiles.
        if (Window::IsHeadless()) at = glm::round(at);
        *out++ = {
            {at.x, at.y}, {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a}, {vertex.uv.x, vertex.uv.y}};
    }
    return vertices;
}

SDL_Rect ToDevice(const Rect& clip) {
    const auto pixels = [](float value) { return static_cast<int>(std::lround(value * Window::Supersampling())); };
    return {pixels(clip.x), pixels(Window::Height() - clip.Max().y), pixels(clip.Max().x) - pixels(clip.x),
            pixels(clip.Max().y) - pixels(clip.y)};
}

void Paint(const DrawList& frame, Color background) {
    SDL_Renderer* target = Window::Target();
    const Pixel clear = Pixel::From(background);
    SDL_SetRenderDrawColor(target, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(target);

    const std::vector<SDL_Vertex> vertices = ToDevice(frame);
    for (const DrawList::Batch& batch : frame.Batches()) {
        SDL_Texture* texture = batch.texture ? batch.texture->Upload() : nullptr;
        if (texture) SDL_SetTextureBlendMode(texture, ToSdl(batch.blend));
        SDL_SetRenderDrawBlendMode(target, ToSdl(batch.blend));
        const SDL_Rect clip = ToDevice(batch.clip);
        SDL_RenderSetClipRect(target, &clip);
        SDL_RenderGeometry(target, texture, &vertices[batch.firstVertex], batch.vertexCount,
                           &frame.Indices()[batch.firstIndex], batch.indexCount);
    }
    SDL_RenderSetClipRect(target, nullptr);
}

} // namespace

void Window::Open(const Settings& settings) {
    Close();
    NoteSize(settings.width, settings.height);
    if (settings.headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot reach a display");
    if (settings.headless) return;

    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                              settings.height,
                              SDL_WINDOW_RESIZABLE | (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window) Fail("Cannot open the window");
    SDL_SetWindowMinimumSize(window, kMinimumWidth, kMinimumHeight);
    device = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!device) Fail("Cannot draw in the window");
    NoteWindowSize();
}

void Window::Close() {
    CloseDevice();
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
}

bool Window::IsHeadless() { return !window; }

void Window::HandleEvent(const SDL_Event& event) {
    if (window && event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) NoteWindowSize();
}

int Window::Width() { return size.x; }

int Window::Height() { return size.y; }

void Window::SetSize(int width, int height) {
    if (window) {
        SDL_SetWindowSize(window, width, height);
        NoteWindowSize();
    } else {
        CloseDevice();
        NoteSize(width, height);
    }
}

bool Window::IsFullscreen() { return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN); }

void Window::SetFullscreen(bool fullscreen) {
    if (window) SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::Draw() {
    if (!window) return;
    Paint(Rendering::BuildFrame(), Rendering::Background());
    SDL_RenderPresent(device);
}

void Window::SaveScreenshot(const std::filesystem::path& file) { Rendering::Capture().SavePng(file); }

Bitmap Window::ReadBack(const DrawList& frame, Color background) {
    Paint(frame, background);
    Bitmap picture(Width(), Height());
    const int pitch = picture.width * sizeof(Pixel);
    if (window) {
        const SDL_Rect whole{0, 0, picture.width, picture.height};
        SDL_RenderReadPixels(device, &whole, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), pitch);
    } else {
        SDL_RenderFlush(device);
        SDL_Surface* shrunk = SDL_CreateRGBSurfaceWithFormatFrom(picture.pixels.data(), picture.width, picture.height,
                                                                 32, pitch, SDL_PIXELFORMAT_RGBA32);
        SDL_SoftStretchLinear(offscreen, nullptr, shrunk, nullptr);
        SDL_FreeSurface(shrunk);
    }
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

int Window::Supersampling() { return window ? 1 : kHeadlessSupersampling; }

SDL_Renderer* Window::Target() {
    if (!device) OpenOffscreenDevice();
    return device;
}

std::string Window::GraphicsName() {
    SDL_RendererInfo info{};
    return device && SDL_GetRendererInfo(device, &info) == 0 ? info.name : "software";
}

int Window::TargetGeneration() { return deviceGeneration; }

} // namespace engine
