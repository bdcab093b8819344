/// The real app in a window of the offscreen platform, used by mouse and keyboard alone.
#pragma once

#include <QQuickItem>

#include "host/app.h"
#include "support/course.h"

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << qPrintable(text);
}

namespace bublina {

/// Fails on any warning of Qt's and on any logged error. What cannot go on throws.
class Window : public testing::Test {
protected:
    Window();
    ~Window() override;

    void launch();  ///< Ends the running app first. The progress file stays.
    QQuickWindow& window() const { return m_app->window(); }

    /// The visible items that `matches` accepts.
    std::vector<QQuickItem*> items(const std::function<bool(QQuickItem&)>& matches) const;
    QQuickItem* find(const QString& name) const;
    QQuickItem& item(const QString& name) const;  ///< Waits for it to be visible.
    QString text(const QString& name) const { return item(name).property("text").toString(); }
    QString focused() const { return window().activeFocusItem()->objectName(); }

    static void waitUntil(const std::function<bool()>& done, const QString& what);
    void settle() const;  ///< Lets input take effect and slides end.

    QPoint pointOn(const QString& name, double across) const;  ///< At that share of its width.
    void click(const QString& name, double across = 0.5) const;
    void walk(const QString& road) const;  ///< Clicks each of the names, which blanks separate.
    void clickUntil(const QString& name, const std::function<bool()>& done) const;
    /// The second press comes `gapMs` after the first, wherever the slides have got to by then.
    void doubleClick(QPoint point, int gapMs) const;
    void doubleTap(QPoint point) const;
    void key(Qt::Key key) const;
    void hold(Qt::Key key) const;  ///< Until it has repeated three times.
    void tabTo(const QString& name) const;
    void type(const QString& letters) const;

    static QRectF placeOf(const QQuickItem& item);

    /// Saves the screen at the smallest, the default and a large size, and checks its layout.
    void inspect(const QString& screen) const;

private:
    void expectSoundLayout() const;
    void expectTabReachesEveryControl() const;

    TempFolder m_dataHome;
    FakeLog m_log;
    std::optional<App> m_app;
};

}  // namespace bublina
