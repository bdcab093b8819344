import QtQuick
import QtQuick.Controls.Basic
import Bublina

ScrollBar {
    visible: size < 1
    policy: ScrollBar.AlwaysOn
    padding: 2 * Theme.stroke
    Accessible.name: "Posuvník"

    background: null
    contentItem: Rectangle {
        implicitWidth: Theme.gap - Theme.stroke
        radius: width / 2
        color: Theme.muted
        opacity: 0.6
    }
}
