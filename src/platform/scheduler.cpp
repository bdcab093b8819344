#include "platform/scheduler.h"

#include <algorithm>
#include <limits>

#include "platform/ports.h"

namespace bublina {
namespace {

/// Eighteen frames of 1/60 s make 0.3f, whichever way the two were rounded.
constexpr double kRoundingSeconds = 1e-6;

}  // namespace

void Scheduler::schedule(const Component& owner, std::string_view name, float delaySeconds,
                         std::function<void()> call) {
    const double due = m_nowSeconds + (delaySeconds > 0 ? delaySeconds : 0);
    m_pending.insert(std::ranges::upper_bound(m_pending, due, {}, &Pending::dueSeconds),
                     {&owner, std::string(name), due, m_frame, std::move(call)});
}

void Scheduler::cancel(const Component& owner, std::string_view name) {
    std::erase_if(m_pending, [&](const Pending& p) { return p.owner == &owner && p.name == name; });
}

void Scheduler::cancelAll(const Component& owner) {
    std::erase_if(m_pending, [&](const Pending& p) { return p.owner == &owner; });
}

void Scheduler::beginFrame(double elapsedSeconds) {
    m_nowSeconds += elapsedSeconds;
    ++m_frame;
}

double Scheduler::secondsUntilNextCall() const {
    if (m_pending.empty()) return std::numeric_limits<double>::infinity();
    return m_pending.front().dueSeconds - m_nowSeconds;
}

void Scheduler::runDueCalls() {
    const auto isDue = [this](const Pending& p) {
        return p.dueSeconds <= m_nowSeconds + kRoundingSeconds && p.scheduledInFrame < m_frame;
    };
    // Searches anew each time, because a call may schedule and cancel others.
    for (auto next = std::ranges::find_if(m_pending, isDue); next != m_pending.end();
         next = std::ranges::find_if(m_pending, isDue)) {
        const auto call = std::move(next->call);
        m_pending.erase(next);
        runGuarded(call);
    }
}

}  // namespace bublina
