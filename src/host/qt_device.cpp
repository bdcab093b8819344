/*
 * Passes the course's requests to Qt and, for the screen saver, to a desktop service over D-Bus. A
 * browser that does not open is logged and not reported to the caller.
 */
#include "host/qt_device.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QInputMethod>
#include <QUrl>

namespace bublina {

bool QtDevice::isKeyboardShown() {
    return QGuiApplication::inputMethod()->isVisible();
}

void QtDevice::openInBrowser(StringView address) {
    if (!QDesktopServices::openUrl(QUrl(QStringView(address).toString()))) {
        m_log.error("No browser could open " + toUtf8(address));
    }
}

void QtDevice::keepScreenAwake() {
    // The flag is set before the request goes out, so there is one request per QtDevice, however
    // often this is called.
    if (std::exchange(m_keptAwake, true)) return;
    // Holds until this process leaves the bus. A desktop without the service ignores it.
    auto request = QDBusMessage::createMethodCall("org.freedesktop.ScreenSaver",
                                                  "/org/freedesktop/ScreenSaver",
                                                  "org.freedesktop.ScreenSaver", "Inhibit");
    request << QString("Bublina") << QString("Probíhá výuka");
    // Does not wait for an answer, so a slow service cannot hold up the caller.
    QDBusConnection::sessionBus().send(request);
}

void QtDevice::quit() {
    QCoreApplication::quit();
}

}  // namespace bublina
