#pragma once

#include <QSocketNotifier>

namespace bublina {

/// Makes SIGINT and SIGTERM quit the event loop, so that everything is closed in order.
/// Needs a live QCoreApplication; there is one at a time.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();

private:
    QSocketNotifier m_notifier;
};

}  // namespace bublina
