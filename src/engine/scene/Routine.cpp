/*
 * Makes the waits that routines yield, and frees a routine's coroutine frame along with its owner.
 */
#include "engine/scene/Routine.h"

#include "engine/app/Log.h"
#include "engine/app/Time.h"

namespace engine {

Wait Wait::NextFrame() { return {}; }

Wait Wait::FixedStep() { return {nullptr, true}; }

Wait Wait::Seconds(float seconds) {
    return {[end = Time::Now() + seconds] { return Time::Now() >= end; }};
}

Wait Wait::Until(std::function<bool()> isOver) { return {std::move(isOver)}; }

void Routine::promise_type::unhandled_exception() {
    // Rethrown so that `Guarded` can catch it; the routine then counts as done.
    Guarded([] { throw; });
}

Routine::~Routine() {
    if (m_frame) m_frame.destroy();
}

} // namespace engine
