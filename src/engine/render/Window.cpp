#include "engine/render/Window.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "engine/app/Device.h"
#include "engine/render/BakedShades.h"
#include "engine/render/DrawList.h"
#include "engine/render/Rasteriser.h"
#include "engine/render/Rendering.h"
#include "engine/render/SoftwareFill.h"
#include "engine/render/Texture.h"
#include "engine/render/UprightRects.h"

namespace engine {
namespace {

constexpr int kMinimumWidth = 480;
constexpr int kMinimumHeight = 320;

SDL_Window* window = nullptr;
SDL_Renderer* device = nullptr;
int deviceGeneration = 1;
/// Whether the device is SDL's software renderer, whose filling of textured triangles has limits of its own.
bool fillsBySoftware = false;
/// Whether `Open` started SDL's video, which `Close` then stops, so that the next `Open` may choose another driver.
bool videoStarted = false;
SDL_Point size{1280, 720};
BakedShades bakedShades;

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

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
std::vector<SDL_Vertex> ToDevice(std::span<const DrawList::Vertex> from) {
    const float height = Window::Height();
    std::vector<SDL_Vertex> vertices(from.size());
    SDL_Vertex* out = vertices.data();
    for (const DrawList::Vertex& vertex : from) {
        *out++ = {{vertex.position.x, height - vertex.position.y},
                  {vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a},
                  {vertex.uv.x, vertex.uv.y}};
    }
    return vertices;
}

int Pixels(float value) { return static_cast<int>(std::lround(value)); }

SDL_Rect ToDevice(const Rect& clip) {
    return {Pixels(clip.x), Pixels(Window::Height() - clip.Max().y), Pixels(clip.Max().x) - Pixels(clip.x),
            Pixels(clip.Max().y) - Pixels(clip.y)};
}

/// The pixels that the device paints of a batch, in the draw list's terms.
Rect Shown(const Rect& clip) {
    const Vec2 low = glm::max(Vec2(Pixels(clip.x), Pixels(clip.y)), Vec2(0));
    const Vec2 high = glm::min(Vec2(Pixels(clip.Max().x), Pixels(clip.Max().y)), Vec2(Window::Size()));
    return Rect::Between(low, glm::max(low, high));
}

/// The pages that are new to a frame, such as the first, are read a few at a time side by side, so that it waits about
/// as long as for the slowest of each few.
void UploadNewPages(const DrawList& frame) {
    std::vector<Texture*> pages;
    for (const DrawList::Batch& batch : frame.Batches()) {
        if (batch.texture && std::ranges::find(pages, batch.texture) == pages.end()) pages.push_back(batch.texture);
    }
    Texture::LoadForFrame(pages, 4);
}

/// One batch of a frame on the device's target, from `texture`, its page's copy on the graphics card or none.
void PaintBatch(const DrawList::Batch& batch, SDL_Texture* texture, bool uvOnCopy) {
    if (texture) SDL_SetTextureBlendMode(texture, ToSdl(batch.blend));
    SDL_SetRenderDrawBlendMode(device, ToSdl(batch.blend));
    const SDL_Rect clip = ToDevice(batch.clip);
    SDL_RenderSetClipRect(device, &clip);
    std::vector<DrawList::Vertex> corners = batch.vertices;
    if (batch.texture && !uvOnCopy) {
        for (DrawList::Vertex& corner : corners) corner.uv = batch.texture->OnCopy(corner.uv);
    }
    std::vector<int> indices = batch.indices;
    CutUprightRects(Shown(batch.clip), corners, indices);
    std::vector<SDL_Vertex> vertices = ToDevice(corners);
    if (texture && fillsBySoftware) {
        SDL_Point pageSize{};
        SDL_QueryTexture(texture, nullptr, nullptr, &pageSize.x, &pageSize.y);
        SplitForSoftwareFill(vertices, indices, pageSize);
    }
    // A batch whose shapes are all hidden or off screen keeps its corners but no triangles, and SDL takes a list
    // without indices for corners that make triangles three by three: the screen under a dialog would be painted
    // in pieces behind it. Its page still counts as drawn, so that it stays for when the dialog closes.
    if (indices.empty()) return;
    if (fillsBySoftware) {
        SDL_RenderGeometry(device, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        return;
    }
    const std::vector<IndexRun> runs = UprightRuns(corners, indices);
    for (const IndexRun& run : runs) {
        // Its own clip keeps the device from joining it to the runs beside it, which share its page and blending.
        SDL_Rect runClip = clip;
        if (!run.upright && runs.size() > 1) {
            const SDL_Rect box = ToDevice(Rect::Between(glm::floor(run.bounds.Min()), glm::ceil(run.bounds.Max())));
            SDL_IntersectRect(&clip, &box, &runClip);
        }
        SDL_RenderSetClipRect(device, &runClip);
        SDL_RenderGeometry(device, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data() + run.first, static_cast<int>(run.count));
    }
}

void PaintBatch(const DrawList::Batch& batch) {
    PaintBatch(batch, batch.texture ? batch.texture->Upload(batch.sampling) : nullptr, false);
}

void Paint(const DrawList& frame, Color background) {
    const Pixel clear = Pixel::From(background);
    SDL_SetRenderDrawColor(device, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(device);

    UploadNewPages(frame);
    const std::span<const DrawList::Batch> batches = frame.Batches();
    const std::optional<BakedShades::Baked> baked = bakedShades.ForFrame(
        device, deviceGeneration, frame, [&](std::size_t index) { PaintBatch(batches[index]); });
    // Where what the copy holds has moved since, all that it holds is painted over it as it stands.
    const auto paintMoving = [&](const DrawList::Batch& batch) {
        if (!baked->moving || !batch.clip.Overlaps(*baked->moving)) return false;
        DrawList::Batch there = batch;
        const Vec2 low = glm::max(batch.clip.Min(), baked->moving->Min());
        there.clip = Rect::Between(low, glm::max(low, glm::min(batch.clip.Max(), baked->moving->Max())));
        PaintBatch(there);
        return true;
    };
    for (size_t i = 0; i < batches.size(); ++i) {
        const DrawList::Batch& batch = batches[i];
        if (baked && i > baked->plan.page && i < baked->plan.end) {
            // Their pages count as drawn, so that they stay for when what lies over them goes.
            if (!paintMoving(batch) && batch.texture) batch.texture->Upload(batch.sampling);
            continue;
        }
        if (baked && i == baked->plan.page) {
            PaintBatch(baked->shown ? *baked->shown : batch, baked->picture, baked->shown.has_value());
            paintMoving(batch);
            continue;
        }
        PaintBatch(batch);
    }
    SDL_RenderSetClipRect(device, nullptr);
    Texture::ReleaseUndrawn();
}

/// The GL device makes a shader program for each kind of texture that it can draw as it starts, those for video frames
/// in planes too, which read a second texture. The game draws none of those, and the software GL driver holds about a
/// megabyte of its memory for each of them (10 MB in all), so they go at once. Any program that reads a second texture
/// is one of them: the device's own for pictures read one.
void DropVideoShaders() {
    using IsProgram = GLboolean(APIENTRY*)(GLuint);
    using AttachedShaders = void(APIENTRY*)(GLuint, GLsizei, GLsizei*, GLuint*);
    using ShaderSource = void(APIENTRY*)(GLuint, GLsizei, GLsizei*, GLchar*);
    using DeleteProgram = void(APIENTRY*)(GLuint);
    const auto isProgram = reinterpret_cast<IsProgram>(SDL_GL_GetProcAddress("glIsProgram"));
    const auto attachedShaders = reinterpret_cast<AttachedShaders>(SDL_GL_GetProcAddress("glGetAttachedShaders"));
    const auto shaderSource = reinterpret_cast<ShaderSource>(SDL_GL_GetProcAddress("glGetShaderSource"));
    const auto deleteProgram = reinterpret_cast<DeleteProgram>(SDL_GL_GetProcAddress("glDeleteProgram"));
    if (!isProgram || !attachedShaders || !shaderSource || !deleteProgram) return;
    // The device's programs and their shaders are the first names of a new context, a few dozen of them.
    constexpr GLuint kNamesToLookAt = 256;
    constexpr std::string_view kSecondTexture = "tex1";
    std::string source(16384, '\0');
    for (GLuint program = 1; program < kNamesToLookAt; ++program) {
        if (!isProgram(program)) continue;
        std::array<GLuint, 4> shaders{};
        GLsizei count = 0;
        attachedShaders(program, static_cast<GLsizei>(shaders.size()), &count, shaders.data());
        const bool readsASecondTexture = std::ranges::any_of(std::span(shaders).first(count), [&](GLuint shader) {
            GLsizei length = 0;
            shaderSource(shader, static_cast<GLsizei>(source.size()), &length, source.data());
            return std::string_view(source.data(), length).find(kSecondTexture) != std::string_view::npos;
        });
        if (readsASecondTexture) deleteProgram(program);
    }
}

void ShowWithoutGraphicsCard(const Bitmap& picture) {
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (!screen || screen->w != picture.width || screen->h != picture.height) return;
    SDL_ConvertPixels(picture.width, picture.height, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                      picture.width * sizeof(Pixel), screen->format->format, screen->pixels, screen->pitch);
    SDL_UpdateWindowSurface(window);
}

} // namespace

void Window::Open(const Settings& settings) {
    Close();
    NoteSize(settings.width, settings.height);
    if (settings.headless) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot reach a display");
    videoStarted = true;
    if (settings.headless) return;

    // The renderer draws in order and tests no depth: without these buffers the driver neither keeps nor touches them,
    // and the software GL driver can paint upright pictures a row at a time.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                              settings.height,
                              SDL_WINDOW_RESIZABLE | (settings.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
    if (!window) Fail("Cannot open the window");
    SDL_SetWindowMinimumSize(window, kMinimumWidth, kMinimumHeight);
    device = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_RendererInfo info{};
    fillsBySoftware = device && SDL_GetRendererInfo(device, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    if (GraphicsName() == "opengl") DropVideoShaders();
    NoteWindowSize();
}

void Window::Close() {
    if (device) SDL_DestroyRenderer(device);
    if (window) SDL_DestroyWindow(window);
    ++deviceGeneration;
    device = nullptr;
    window = nullptr;
    fillsBySoftware = false;
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted = false;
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
        NoteSize(width, height);
    }
}

bool Window::IsFullscreen() { return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN); }

void Window::SetFullscreen(bool fullscreen) {
    if (window) SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::Draw() {
    if (!window) return;
    if (!device) return ShowWithoutGraphicsCard(Rendering::Capture());
    Paint(Rendering::BuildFrame(), Rendering::Background());
    SDL_RenderPresent(device);
}

void Window::SaveScreenshot(const std::filesystem::path& file) { Rendering::Capture().SavePng(file); }

Bitmap Window::ReadBack(const DrawList& frame, Color background) {
    if (!device) return Rasterise(frame, size.x, size.y, background);
    Paint(frame, background);
    Bitmap picture(size.x, size.y);
    const SDL_Rect whole{0, 0, size.x, size.y};
    SDL_RenderReadPixels(device, &whole, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), size.x * sizeof(Pixel));
    for (Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

SDL_Renderer* Window::Target() { return device; }

std::string Window::GraphicsName() {
    SDL_RendererInfo info{};
    return device && SDL_GetRendererInfo(device, &info) == 0 ? info.name : "software";
}

int Window::TargetGeneration() { return deviceGeneration; }

} // namespace engine
