/// A click belongs to what the learner saw. The guard drops the second click or tap of a double
/// click if it would reach a control that was not there to take the first.
#pragma once

#include <QPointerEvent>
#include <QQuickItem>

namespace bublina {

class ClickGuard {
public:
    /// Must see every pointer event on its way to the window.
    bool drops(const QQuickWindow& window, const QPointerEvent& event);

private:
    bool repeatsLastClick(const QPointerEvent& press) const;

    QList<QQuickItem*> m_seen;  ///< The controls under the first click. Only ever compared.
    QPointF m_lastPlace;
    std::optional<quint64> m_lastReleaseMs;
    bool m_dropping = false;
};

}  // namespace bublina
