#include "engine/app/QuitSignal.h"

#include <csignal>

#include <atomic>

namespace engine {
namespace {

// A handler may only touch lock-free atomics.
std::atomic<bool> received = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void OnSignal(int) { received.store(true, std::memory_order_relaxed); }

} // namespace

void QuitSignal::Listen() {
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    // A read or a sleep that the signal breaks into carries on.
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

bool QuitSignal::Received() { return received.load(std::memory_order_relaxed); }

} // namespace engine
