/// The running course: the real ports, the frame loop on a timer, and the window.
/// Needs a live QGuiApplication.
#pragma once

#include <QElapsedTimer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTimer>

#include "host/click_guard.h"
#include "host/file_resources.h"
#include "host/options.h"
#include "host/qt_culture.h"
#include "host/qt_device.h"
#include "host/sdl_audio.h"
#include "host/sqlite_preferences.h"
#include "platform/runtime.h"

namespace bublina {

/// assets/recordings beside the program. Throws std::runtime_error if it is not there.
std::filesystem::path recordingFolder();

class App : public QObject {
public:
    /// Throws std::runtime_error if the recordings or the window cannot be had.
    App(const Options& options, Log& log);

    QQuickWindow& window() const;

private:
    void runFrame();
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool takeKey(const QKeyEvent& event);

    SqlitePreferences m_preferences;
    SdlAudio m_audio;
    FileResources m_resources;
    QtDevice m_device;
    QtCulture m_culture;
    Random m_random;
    Runtime m_runtime;

    ClickGuard m_clickGuard;
    QElapsedTimer m_clock;
    QTimer m_frameTimer;  ///< Not tied to drawing, so a covered window does not stop the lesson.
    QQmlApplicationEngine m_engine;
};

}  // namespace bublina
