#pragma once

#include <functional>
#include <vector>

#include "engine/reflect/Value.h"

namespace play {

/// Collects what frames cost, for the benchmark. Work is the main thread's processor time, so a busy machine hardly
/// shows in it. Headless, it is everything but the painting. The processor time of the whole process, with the
/// threads of the built-in server and of a software graphics driver, is given per frame too.
class FrameMeter {
public:
    void Measure(const std::function<void()>& runFrame);
    engine::Table Figures() const;

    /// Of this process, now and at its highest.
    static engine::Table MemoryMegabytes();

private:
    std::vector<double> m_workMilliseconds;
    std::vector<double> m_drawCalls;
    double m_overdraw = 0;
    double m_realSeconds = 0;
    double m_processSeconds = 0;
};

} // namespace play
