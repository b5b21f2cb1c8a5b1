#include "engine/app/App.h"

#include <SDL.h>
#include <malloc.h>

#include <cmath>
#include <thread>

#include "engine/app/Device.h"
#include "engine/app/Input.h"
#include "engine/app/Log.h"
#include "engine/app/Loop.h"
#include "engine/app/QuitSignal.h"
#include "engine/app/Time.h"
#include "engine/audio/AudioDevice.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Seconds = std::chrono::duration<float>;

/// After a longer stall the game slows down instead of catching up.
constexpr float kLongestFrameSeconds = 0.25f;
/// Larger blocks go back to the system as soon as they are freed, and free memory beyond the other figure. Pages,
/// their pixels on the way and the driver's copies of them are nearly all larger; a frame's own blocks are smaller.
constexpr int kLargestKeptBytes = 256 << 10;
constexpr int kMostFreeBytesKept = 64 << 20;
/// The main thread's arena and one that all other threads share.
constexpr int kArenas = 2;

void WaitForReplies(Seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (Loop::IsBusy() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(200us);
}

// Pictures are read into buffers of hundreds of kilobytes to megabytes, on other threads too. Left to itself the
// allocator keeps such a buffer once it is freed, between blocks still in use in the arena of the thread that made it,
// where it can neither be handed back nor fit a larger page, and the memory of the process only grows. The smaller
// blocks of each frame stay with it, or it would hand them back and fetch them again every frame. Each thread that
// allocates would otherwise get an arena of its own, up to dozens, and the free memory that each keeps adds up to
// megabytes; the page readers, the server's workers and the driver's threads allocate little and can share one. The
// arenas are settled before main, since pages are read and the server started before the window opens, and an arena
// once made is never given up.
const bool allocatorSettled = [] {
    mallopt(M_MMAP_THRESHOLD, kLargestKeptBytes);
    mallopt(M_TRIM_THRESHOLD, kMostFreeBytesKept);
    mallopt(M_ARENA_MAX, kArenas);
    return true;
}();

void SetPaused(bool paused) {
    AudioDevice::SetPaused(paused);
    Loop::SetPaused(paused);
}

} // namespace

App::App(const Window::Settings& window) {
    QuitSignal::Listen();
    Window::Open(window);
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    if (!window.headless) AudioDevice::Open();
}

App::~App() {
    Loop::Shutdown();
    WaitForReplies(1s); // a save sent in the last moment should still arrive
    Window::Close();
}

void App::RunFrame() {
    const float seconds = AwaitTurn();
    HandleEvents();
    if (Loop::IsPaused()) return;
    Loop::Frame(seconds);
    Guarded(&Window::Draw);
}

void App::RunFastFrame() {
    WaitForReplies(Seconds(Time::FixedStep()));
    Time::Skip(Time::FixedStep());
    HandleEvents();
    if (Loop::IsPaused()) return;
    Loop::Step();
    Guarded(&Window::Draw);
}

void App::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Window::HandleEvent(event);
        Input::Handle(event);
        if (event.type == SDL_QUIT) Device::Quit();
        if (event.type != SDL_WINDOWEVENT) continue;
        const int change = event.window.event;
        if (change == SDL_WINDOWEVENT_MINIMIZED) SetPaused(true);
        if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) SetPaused(false);
    }
}

float App::AwaitTurn() {
    std::this_thread::sleep_until(m_nextTurn);
    const Clock::time_point now = Clock::now();
    const auto period = Clock::duration(1s) / Device::TargetFrameRate();
    m_nextTurn = std::max(m_nextTurn + period, now);
    m_owedSeconds = std::min(m_owedSeconds + Seconds(now - m_lastFrame).count(), kLongestFrameSeconds);
    m_lastFrame = now;

    // Whole steps only, so that nothing judders; what is left over is carried to the next frame. One step is preferred
    // even when a little more is owed, or a display near our rate would alternate between one and two.
    constexpr float kPatienceSteps = 0.75f;
    const float steps = std::max(std::floor(m_owedSeconds / Time::FixedStep() + 1 - kPatienceSteps), 1.f);
    const float seconds = steps * Time::FixedStep();
    m_owedSeconds = std::max(m_owedSeconds - seconds, -Time::FixedStep());
    return seconds;
}

} // namespace engine
