/*
 * Times frames with the system's clocks and sums the results up for the script. Measure is called
 * once around each frame and adds to the lists and totals, from which Figures works out medians,
 * extremes and averages. MemoryMegabytes stands apart and reads the process's status from Linux.
 */
#include "play/driver/FrameMeter.h"

#include <algorithm>
#include <ctime>
#include <fstream>

#include "engine/render/Rendering.h"
#include "engine/render/Window.h"

using namespace engine;

namespace play {
namespace {

double Seconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// Takes a copy, as it sorts. The index is rounded down: of 200 values, percent 99 picks index 199
// * 99 / 100 = 197, the third largest, and 100 picks the largest. An empty list makes at() throw,
// so Measure must have run before.
double Percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values.at((values.size() - 1) * percent / 100);
}

} // namespace

void FrameMeter::Measure(const std::function<void()>& runFrame) {
    const double realStart = Seconds(CLOCK_MONOTONIC);
    const double workStart = Seconds(CLOCK_THREAD_CPUTIME_ID);
    const double processStart = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    runFrame();
    if (Window::IsHeadless()) Rendering::BuildFrame();
    // Read before the drawing is measured, to keep that cost out of the work.
    m_workMilliseconds.push_back((Seconds(CLOCK_THREAD_CPUTIME_ID) - workStart) * 1000);

    const Rendering::Statistics drawing = Rendering::Measure();
    m_drawCalls.push_back(drawing.drawCalls);
    m_overdraw += drawing.overdraw;
    m_realSeconds += Seconds(CLOCK_MONOTONIC) - realStart;
    m_processSeconds += Seconds(CLOCK_PROCESS_CPUTIME_ID) - processStart;
}

Table FrameMeter::Figures() const {
    const auto frames = static_cast<double>(m_drawCalls.size());
    return {
        {"work_ms_median", Percentile(m_workMilliseconds, 50)}, {"work_ms_p99", Percentile(m_workMilliseconds, 99)},
        {"work_ms_worst", Percentile(m_workMilliseconds, 100)}, {"draw_calls_median", Percentile(m_drawCalls, 50)},
        {"draw_calls_worst", Percentile(m_drawCalls, 100)},     {"overdraw", m_overdraw / frames},
        {"frames_per_second", frames / m_realSeconds},          {"cpu_ms_per_frame", m_processSeconds * 1000 / frames}};
}

Table FrameMeter::MemoryMegabytes() {
    Table memory;
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        double kilobytes = 0;
        // Linux gives both in kilobytes: 204800 becomes 200. If the file cannot be opened, the
        // table stays empty.
        if ((word == "VmRSS:" || word == "VmHWM:") && status >> kilobytes) {
            memory.Set(word == "VmRSS:" ? "now" : "peak", kilobytes / 1024);
        }
    }
    return memory;
}

} // namespace play
