#pragma once

#include <chrono>

#include "engine/render/Window.h"

namespace engine {

/// The window, the sound device and the pace of the frames.
class App {
public:
    /// Throws when the window cannot be opened.
    explicit App(const Window::Settings& window);
    App(const App&) = delete;
    /// Tells the game that it is quitting.
    ~App();

    /// Waits for the next frame's turn, then runs and draws it. While the window is minimised it only waits.
    void RunFrame();

    /// Runs one fixed step's frame now, unless replies are in flight: for those it waits up to that step in real time.
    /// Call `Time::StopRealClocks` first; the clocks are pushed by each frame.
    void RunFastFrame();

private:
    using Clock = std::chrono::steady_clock;

    void HandleEvents();
    float AwaitTurn();

    Clock::time_point m_lastFrame = Clock::now();
    Clock::time_point m_nextTurn = m_lastFrame;
    /// Real time that no frame has covered yet.
    float m_owedSeconds = 0;
};

} // namespace engine
