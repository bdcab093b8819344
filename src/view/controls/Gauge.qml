import QtQuick
import Bublina

// A bar that is filled up to `share`.
Rectangle {
    property real share

    implicitHeight: 3 * Theme.stroke
    radius: height / 2
    color: Theme.line

    Rectangle {
        width: Math.round(parent.width * parent.share)  // Whole pixels: most frames draw nothing.
        height: parent.height
        radius: parent.radius
        color: Theme.primary
    }
}
