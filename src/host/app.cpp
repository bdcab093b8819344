#include "host/app.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>

#include "host/scene_node.h"

Q_IMPORT_QML_PLUGIN(BublinaPlugin)

namespace bublina {
namespace {

using namespace std::chrono_literals;

constexpr auto kBusyFrame = 16ms;
/// Input brings a frame at once. The idle ones watch the keyboard and retry a store in trouble.
constexpr auto kIdleFrame = 250ms;

/// The course's key for a key event, if it is one that counts.
std::optional<Key> courseKey(const QKeyEvent& event) {
    if (event.isAutoRepeat()) return std::nullopt;
    const bool pressed = event.type() == QEvent::KeyPress;
    if (event.key() == Qt::Key_Escape && !pressed) return Key::Escape;
    if ((event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) && pressed) {
        return Key::Enter;
    }
    return std::nullopt;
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
    // Flat shapes and text need no GPU, and without one the app starts sooner and runs anywhere.
    if (QQuickWindow::sceneGraphBackend().isEmpty()) QQuickWindow::setSceneGraphBackend("software");
    m_engine.addImportPath("qrc:/qml");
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

/// Escape and Enter belong to the scene, whichever control has the focus.
bool App::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    const auto key = courseKey(static_cast<QKeyEvent&>(*event));
    if (!key) return false;
    QGuiApplication::inputMethod()->commit();
    m_runtime.sendKey(*key);
    m_frameTimer.start(0ms);
    return true;
}

}  // namespace bublina
