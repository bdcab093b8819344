/// A routine is a coroutine that does its work in steps, with `co_await wait(seconds)` between
/// them. Behaviour::startRoutine runs it.
#pragma once

#include <coroutine>
#include <optional>
#include <utility>

namespace bublina {

struct Wait {
    float seconds;
};

/// Ends in the first frame in which the time has run out, and never in the frame it began in.
inline Wait wait(float seconds) {
    return {seconds};
}

class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait awaited{};

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            awaited = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    /// Runs up to the next wait and returns it, or nothing when the routine has ended.
    std::optional<Wait> step() {
        m_handle.resume();
        if (m_handle.done()) return std::nullopt;
        return m_handle.promise().awaited;
    }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : m_handle(handle) {}

    Handle m_handle;
};

}  // namespace bublina
