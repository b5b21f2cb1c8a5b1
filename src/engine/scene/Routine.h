#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace engine {

/// What a routine can `co_await`. Routines resume after the update pass, or in the fixed step when they ask for it.
struct Wait {
    static Wait NextFrame();
    static Wait FixedStep();
    static Wait Seconds(float seconds);
    /// Asked once a frame, from the next frame on.
    static Wait Until(std::function<bool()> isOver);

    std::function<bool()> isOver;
    bool inFixedStep = false;
};

/// A member function that runs over several frames; start it with `Component::StartRoutine`.
/// Take parameters by value, since the caller's are gone after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const Wait& next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool IsDone() const { return m_frame.done(); }
    const Wait& CurrentWait() const { return m_frame.promise().wait; }
    void Resume() { m_frame.resume(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> frame) : m_frame(frame) {}

    std::coroutine_handle<promise_type> m_frame;
};

} // namespace engine
