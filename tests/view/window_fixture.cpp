/*
 * Runs the app on Qt's offscreen platform, sends it mouse, touch and key events and reads the
 * outcome from the visible items of its scene. A click looks its item up by object name, aims at
 * its place in the window and then settles, so that the next step meets a screen at rest. inspect
 * adds pictures and checks of layout, accessible names and Tab order. main must set the
 * environment before it makes the QGuiApplication, and the fixture sets XDG_DATA_HOME before it
 * launches the app.
 */
#include "view/window_fixture.h"

#include <QAccessible>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "core/helper.h"

namespace bublina {
namespace {

constexpr QSize kSmallest(320, 568), kDefault(400, 800), kLarge(1920, 1040);
constexpr int kSmallestTarget = 44;
constexpr int kLongestWalk = 100;  ///< More steps than the longest list has rows.

// Turns warnings and worse into failures of the running test without stopping it.
void failOnWarning(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) ADD_FAILURE() << qPrintable(message);
}

// Disabled items do not count, as they need neither focus nor a target size. The classes are
// matched by name, which needs none of Qt's private headers.
bool isControl(QQuickItem& item) {
    return item.isEnabled() && (item.inherits("QQuickAbstractButton") ||
                                item.inherits("QQuickSlider") || item.inherits("QQuickTextField"));
}

}  // namespace

// The folder is new for each test, so no progress carries over from another. The variable must be
// set before launch, or the app would start on other data.
Window::Window() {
    qputenv("XDG_DATA_HOME", m_dataHome.path().c_str());
    launch();
}

Window::~Window() {
    // The app ends before the log is read, so errors logged on its way out count too.
    m_app.reset();
    EXPECT_THAT(m_log.errors, IsEmpty());
}

void Window::launch() {
    m_app.reset();
    // These flags are static and outlive the App object, so they are set by hand to what a first
    // start in a new process needs.
    Helper::firstRun1 = Helper::firstRun2 = true;
    m_app.emplace(Options{}, m_log);
    if (!QTest::qWaitForWindowActive(&window())) throw std::runtime_error("no window");
    // Judges the height the app chose for itself, so it must come before the resize.
    EXPECT_LT(window().height(), window().screen()->availableSize().height()) << "no frame fits";
    window().resize(kDefault);
}

std::vector<QQuickItem*> Window::items(const std::function<bool(QQuickItem&)>& matches) const {
    std::vector<QQuickItem*> visible{window().contentItem()};
    // The walk is breadth first over a vector that grows as it goes, hence an index: an appended
    // child may move the storage and would break an iterator. Children of a hidden item are not
    // visited.
    for (std::size_t i = 0; i < visible.size(); ++i) {
        std::ranges::copy_if(visible[i]->childItems(), back_inserter(visible),
                             &QQuickItem::isVisible);
    }
    std::erase_if(visible, [&](QQuickItem* item) { return !matches(*item); });
    return visible;
}

QQuickItem* Window::find(const QString& name) const {
    const auto found = items([&](QQuickItem& item) { return item.objectName() == name; });
    // Where a name occurs twice, the last in breadth-first order wins: the deeper item or, among
    // siblings, the later child.
    return found.empty() ? nullptr : found.back();
}

QQuickItem& Window::item(const QString& name) const {
    waitUntil([&] { return find(name) != nullptr; }, name);
    return *find(name);
}

QRectF Window::placeOf(const QQuickItem& item) {
    return item.mapRectToScene(QRectF({}, item.size()));
}

void Window::waitUntil(const std::function<bool()>& done, const QString& what) {
    // Events are handled while it waits, and it returns as soon as `done` holds. After 30 seconds
    // it throws, which ends the test.
    if (!QTest::qWaitFor(done, 30'000)) throw std::runtime_error("no " + what.toStdString());
}

void Window::settle() const {
    const auto isSliding = [](QQuickItem& item) {
        return item.inherits("QQuickLoader") && item.property("progress").toReal() < 1;
    };
    // A slide needs a moment to begin. Without this wait the check below could find nothing moving
    // yet and return too early.
    QTest::qWait(40);
    waitUntil([&] { return items(isSliding).empty(); }, "end of the slide");
}

QPoint Window::pointOn(const QString& name, double across) const {
    const QRectF place = placeOf(item(name));
    // For an item that starts at 100 and is 200 wide, 0.75 gives x = 250; y is the middle of its
    // height.
    return QPointF(place.left() + across * place.width(), place.center().y()).toPoint();
}

void Window::click(const QString& name, double across) const {
    QTest::mouseClick(&window(), Qt::LeftButton, {}, pointOn(name, across));
    settle();
}

void Window::walk(const QString& road) const {
    for (const QString& name : road.split(' ', Qt::SkipEmptyParts)) click(name);
}

void Window::clickUntil(const QString& name, const std::function<bool()>& done) const {
    // `done` is asked before a click, so nothing is clicked if it holds already. The throw comes
    // after 100 clicks in vain.
    for (int left = kLongestWalk; !done(); --left) {
        if (left == 0) throw std::runtime_error("clicked in vain on " + name.toStdString());
        click(name);
    }
}

// Takes a point, not a name, because the item under it may be gone by the second click. There is
// no settling between the two: with a gap of 130 the second press is stamped 130 ms after the
// first and may land in the middle of a slide.
void Window::doubleClick(QPoint point, int gapMs) const {
    const int firstMs = QTest::lastMouseTimestamp;
    for (const int afterMs : {0, gapMs}) {
        QTest::qWait(afterMs);
        QTest::lastMouseTimestamp = firstMs + afterMs;  // Qt Test would set the clicks far apart.
        QTest::mouseClick(&window(), Qt::LeftButton, {}, point);
    }
    settle();
}

void Window::doubleTap(QPoint point) const {
    // Made once and shared, since a touch device stays registered with Qt.
    static QPointingDevice* const touchScreen = QTest::createTouchDevice();
    for (int taps = 0; taps < 2; ++taps) {
        // A touch sequence is sent when its temporary object dies, so press and release need a
        // statement each to arrive as two events.
        QTest::touchEvent(&window(), touchScreen).press(0, point);
        QTest::touchEvent(&window(), touchScreen).release(0, point);
        settle();
    }
}

void Window::key(Qt::Key key) const {
    QTest::keyClick(&window(), key);
    settle();
}

void Window::hold(Qt::Key key) const {
    // Qt reports a held key as pairs of release and press marked as repeats; only the first press
    // and the last release are unmarked. Settling before a repeat lets it meet the screen that the
    // first press opened.
    const auto send = [&](bool press, bool repeated) {
        QTest::simulateEvent(&window(), press, key, {}, {}, repeated);
    };
    send(true, false);
    for (int repeats = 0; repeats < 3; ++repeats) {
        settle();
        send(false, true);
        send(true, true);
    }
    send(false, false);
    settle();
}

void Window::tabTo(const QString& name) const {
    for (int left = kLongestWalk; focused() != name; --left) {
        if (left == 0) throw std::runtime_error("Tab does not reach " + name.toStdString());
        QTest::keyClick(&window(), Qt::Key_Tab);
    }
}

void Window::type(const QString& letters) const {
    for (const QChar letter : letters) {
        // The key code is the same for every letter, as a text field takes the character from the
        // event's text. This also types letters that have no key code of their own.
        QTest::sendKeyEvent(QTest::Click, &window(), Qt::Key_A, QString(letter), {});
    }
    settle();
}

void Window::inspect(const QString& screen) const {
    SCOPED_TRACE(qPrintable(screen));
    QDir().mkpath(BUBLINA_SCREENS_DIR);
    // The default size comes last, so the window is left as the next steps expect it and Tab is
    // tried at that size. Pictures are told apart by width, as in start-320.png.
    for (const QSize size : {kSmallest, kLarge, kDefault}) {
        SCOPED_TRACE(size.width());
        window().resize(size);
        settle();
        const auto file = QString(BUBLINA_SCREENS_DIR "/%1-%2.png").arg(screen).arg(size.width());
        EXPECT_TRUE(window().grabWindow().save(file));
        expectSoundLayout();
    }
    expectTabReachesEveryControl();
}

void Window::expectSoundLayout() const {
    // Rows of a list may lie outside the window until scrolled to, so on these two screens
    // controls need not fit into it.
    const bool scrolls = find("conversations/list") || find("dictionary/list");
    for (QQuickItem* const control : items(isControl)) {
        SCOPED_TRACE(qPrintable(control->objectName()));
        const QRectF place = placeOf(*control);
        EXPECT_GE(std::min(place.width(), place.height()), kSmallestTarget);
        EXPECT_TRUE(scrolls || placeOf(*window().contentItem()).contains(place));
        EXPECT_FALSE(
            QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name).isEmpty());
        if (QStringList{"trainer/answer", "trainer/check", "trainer/help", "trainer/next"}.contains(
                control->objectName())) {
            // In the smallest window, 568 high, these controls must end by 312.4, which leaves the
            // lower part free.
            EXPECT_LE(place.bottom(), 0.55 * window().height());
        }
    }
    for (QQuickItem* const label : items([](QQuickItem& i) { return i.inherits("QQuickText"); })) {
        SCOPED_TRACE(qPrintable(label->property("text").toString()));
        // One unit of slack allows for rounding.
        EXPECT_LE(label->property("contentWidth").toReal(), label->width() + 1);
        EXPECT_FALSE(label->property("truncated").toBool());
        if (label->inherits("QQuickPlaceholderText")) continue;  // Qt's own, with a fixed text.
        EXPECT_EQ(label->property("textFormat").toInt(), Qt::PlainText) << "it would take markup";
    }
}

void Window::expectTabReachesEveryControl() const {
    std::set<std::string> unreached;
    for (QQuickItem* const control : items(isControl)) {
        unreached.insert(control->objectName().toStdString());
    }
    // A QPointer turns null if the item is destroyed on the way. The focus goes back at the end,
    // so that inspect does not disturb the test that called it.
    const QPointer<QQuickItem> before = window().activeFocusItem();
    for (int left = kLongestWalk; left > 0 && !unreached.empty(); --left) {
        QTest::keyClick(&window(), Qt::Key_Tab);
        unreached.erase(focused().toStdString());
    }
    EXPECT_THAT(unreached, IsEmpty());
    window().activeFocusItem()->setFocus(false);
    if (before) before->forceActiveFocus();
}

}  // namespace bublina

int main(int argc, char** argv) {
    // Made before the application and so removed after it, when nothing uses the folder any
    // longer.
    const bublina::TempFolder scratch;
    qputenv("XDG_RUNTIME_DIR", scratch.path().c_str());
    qputenv("XDG_CACHE_HOME", scratch.path().c_str());
    // Qt picks its platform when the application is constructed, so this must be set by then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("LC_ALL", "C.UTF-8");

    // Takes the test flags out of argv before Qt reads the rest.
    testing::InitGoogleTest(&argc, argv);
    const QGuiApplication application(argc, argv);
    // Installed after the application is made, so that messages from its construction do not fail
    // outside of a test.
    qInstallMessageHandler(bublina::failOnWarning);
    return RUN_ALL_TESTS();
}
