#include "host/app.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QOpenGLContext>
#include <QScreen>
#include <cmath>

#include "host/scene_node.h"

Q_IMPORT_QML_PLUGIN(BublinaPlugin)

namespace bublina {
namespace {

using namespace std::chrono_literals;

constexpr auto kBusyFrame = 16ms;
/// Input brings a frame at once. The idle ones watch the keyboard and retry a store in trouble.
constexpr auto kIdleFrame = 250ms;

/// What a window manager may add to the window's height. It is not known until the window is shown.
constexpr int kFrameAllowance = 48;

/// Flat shapes and text need no GPU, and without one the app starts sooner and runs anywhere. But
/// at a scale such as 1.25 the software renderer leaves steps in round edges.
void chooseRenderer() {
    const double scale = QGuiApplication::primaryScreen()->devicePixelRatio();
    if (scale != std::round(scale) && QOpenGLContext().create()) return;
    if (QQuickWindow::sceneGraphBackend().isEmpty()) QQuickWindow::setSceneGraphBackend("software");
}

}  // namespace

std::filesystem::path recordingFolder() {
    const std::filesystem::path programFolder =
        QCoreApplication::applicationDirPath().toStdString();
    const auto folder = programFolder / "assets/recordings";
    if (!is_directory(folder)) throw std::runtime_error("no recordings in " + folder.string());
    return folder;
}

App::App(const Options& options, Log& log)
    : m_preferences(defaultProgressFile(), log),
      m_audio(log),
      m_resources(recordingFolder(), options.scriptFolder),
      m_device(log),
      m_runtime({m_preferences, m_audio, m_resources, m_device, m_culture, m_random, log},
                [values = options.scene](Scene& scene) { buildCourseScene(scene, values); }) {
    chooseRenderer();
    m_engine.addImportPath("qrc:/qml");
    const int freeHeight = QGuiApplication::primaryScreen()->availableSize().height();
    m_engine.setInitialProperties({{"freeHeight", freeHeight - kFrameAllowance}});
    m_engine.load(QUrl("qrc:/qml/Bublina/Main.qml"));
    if (m_engine.rootObjects().isEmpty()) throw std::runtime_error("the window could not be built");
    window().setIcon(QPixmap(":/pictures/logo.svg"));
    window().installEventFilter(this);

    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &App::runFrame);
    connect(&SceneBridge::instance(), &SceneBridge::inputQueued, this,
            [this] { m_frameTimer.start(0ms); });
    m_clock.start();
    m_frameTimer.start(kBusyFrame);
}

QQuickWindow& App::window() const {
    return *qobject_cast<QQuickWindow*>(m_engine.rootObjects().front());
}

void App::runFrame() {
    const double elapsedSeconds = static_cast<double>(m_clock.restart()) / 1000;
    m_runtime.runFrame(elapsedSeconds, [] { emit SceneBridge::instance().framePublished(); });

    using Seconds = std::chrono::duration<double>;
    const auto interval = std::chrono::round<std::chrono::milliseconds>(
        std::clamp<Seconds>(Seconds(m_runtime.quietSeconds()), kBusyFrame, kIdleFrame));
    if (m_frameTimer.intervalAsDuration() != interval) m_frameTimer.start(interval);
}

bool App::eventFilter(QObject*, QEvent* event) {
    const QEvent::Type type = event->type();
    // Input must meet the screen that the input before it has made, however soon it follows.
    if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) runFrame();

    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        return takeKey(static_cast<QKeyEvent&>(*event));
    }
    return event->isPointerEvent() &&
           m_clickGuard.drops(window(), static_cast<QPointerEvent&>(*event));
}

/// Escape belongs to the scene, and so does Enter unless a button has the focus. A held key acts
/// once. Returns whether the key is spent.
bool App::takeKey(const QKeyEvent& event) {
    QObject* const focused = window().focusObject();
    const bool onButton = focused->inherits("QQuickAbstractButton");
    if (event.key() == Qt::Key_Space) return onButton && event.isAutoRepeat();

    const bool isEnter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    if (!isEnter && event.key() != Qt::Key_Escape) return false;
    const auto actsOn = isEnter ? QEvent::KeyPress : QEvent::KeyRelease;
    if (event.type() != actsOn || event.isAutoRepeat()) return true;

    if (isEnter && onButton) return QMetaObject::invokeMethod(focused, "clicked");
    QGuiApplication::inputMethod()->commit();
    m_runtime.sendKey(isEnter ? Key::Enter : Key::Escape);
    m_frameTimer.start(0ms);
    return true;
}

}  // namespace bublina
