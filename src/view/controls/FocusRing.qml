import QtQuick
import Bublina

// Goes round its parent.
Rectangle {
    required property real innerRadius

    anchors { fill: parent; margins: -2 * Theme.stroke }
    radius: innerRadius + 2 * Theme.stroke
    color: "transparent"
    border { color: Theme.ink; width: Theme.stroke }
}
