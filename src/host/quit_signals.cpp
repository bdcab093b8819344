#include "host/quit_signals.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <QCoreApplication>
#include <csignal>

namespace bublina {
namespace {

/// A signal handler may not call Qt, but it may write to a descriptor that Qt watches.
int g_wakeUp = -1;

void handleWith(void (*handler)(int)) {
    std::signal(SIGINT, handler);
    std::signal(SIGTERM, handler);
}

}  // namespace

QuitSignals::QuitSignals() : m_notifier(eventfd(0, EFD_CLOEXEC), QSocketNotifier::Read) {
    g_wakeUp = static_cast<int>(m_notifier.socket());
    QObject::connect(&m_notifier, &QSocketNotifier::activated, &QCoreApplication::quit);
    handleWith([](int) { eventfd_write(g_wakeUp, 1); });
}

QuitSignals::~QuitSignals() {
    handleWith(SIG_DFL);
    m_notifier.setEnabled(false);
    close(g_wakeUp);
}

}  // namespace bublina
