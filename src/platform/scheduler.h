/// The scene's clock and the calls that wait on it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace bublina {

class Component;

class Scheduler {
public:
    void schedule(const Component& owner, std::string_view name, float delaySeconds,
                  std::function<void()> call);
    void cancel(const Component& owner, std::string_view name);
    void cancelAll(const Component& owner);

    void beginFrame(double elapsedSeconds);
    /// Runs the calls whose time has come, earliest first. None runs in the frame that made it.
    void runDueCalls();

    double secondsUntilNextCall() const;  ///< Infinite if none is pending.

private:
    struct Pending {
        const Component* owner;
        std::string name;
        double dueSeconds;
        std::uint64_t scheduledInFrame;
        std::function<void()> call;
    };

    std::vector<Pending> m_pending;  ///< In the order in which they fall due.
    double m_nowSeconds = 0;
    std::uint64_t m_frame = 0;
};

}  // namespace bublina
