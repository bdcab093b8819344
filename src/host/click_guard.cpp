#include "host/click_guard.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QStyleHints>

namespace bublina {
namespace {

/// How far a hand may slip between two clicks, in pixels. Any farther is a new aim.
constexpr int kSlip = 24;

/// Usable buttons and sliders, and the answer field.
QList<QQuickItem*> controlsAt(QPointF place, QQuickItem& item) {
    if (!item.isVisible() || !item.isEnabled()) return {};
    QList<QQuickItem*> controls;
    const bool isControl = item.inherits("QQuickControl") || item.inherits("QQuickTextField");
    if (isControl && item.contains(item.mapFromScene(place))) controls += &item;
    for (QQuickItem* const child : item.childItems()) controls += controlsAt(place, *child);
    return controls;
}

}  // namespace

bool ClickGuard::drops(const QQuickWindow& window, const QPointerEvent& event) {
    switch (event.type()) {
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin: {
            const QPointF place = event.points().front().scenePosition();
            const auto controls = controlsAt(place, *window.contentItem());
            if (!repeatsLastClick(event)) m_seen = controls;
            m_lastPlace = place;
            m_dropping =
                std::ranges::any_of(controls, [&](auto* c) { return !m_seen.contains(c); });
            return m_dropping;
        }
        case QEvent::MouseButtonDblClick:  // Follows the second press.
            return m_dropping;
        case QEvent::MouseButtonRelease:
        case QEvent::TouchEnd:
            m_lastReleaseMs = event.timestamp();
            return false;
        default:
            return false;
    }
}

/// Counted from the release, since that is when a button changes the screen.
bool ClickGuard::repeatsLastClick(const QPointerEvent& press) const {
    const quint64 intervalMs = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    return m_lastReleaseMs && press.timestamp() - *m_lastReleaseMs < intervalMs &&
           QLineF(m_lastPlace, press.points().front().scenePosition()).length() <= kSlip;
}

}  // namespace bublina
