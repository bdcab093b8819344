import QtQuick
import Bublina

// The two characters between their bubbles. The one who speaks wears a ring.
Item {
    id: stage

    // As large as lets a line of 29 letters fit, and leaves room for the faces.
    readonly property int textSize: Math.min((width - 4 * Theme.margin) / 15, height / 17)
    readonly property int faceSize: Math.min(width * 0.38,
                                             height - 2 * vavor.height - 3.5 * Theme.margin)

    component Face: Picture {
        required property bool speaking

        Rectangle {
            anchors { fill: parent; margins: -Theme.stroke }
            visible: parent.speaking
            radius: width / 2
            color: "transparent"
            border { color: Theme.primary; width: 2 * Theme.stroke }
        }
    }

    Column {
        anchors.centerIn: parent
        width: stage.width - 2 * Theme.margin
        spacing: Theme.margin + Theme.stroke

        SpeechBubble {
            id: vavor
            width: parent.width
            speaker: "player/vavor"
            textSize: stage.textSize
            tailX: faces.x + stage.faceSize / 2
            tailBelow: true
        }
        Row {
            id: faces
            x: (parent.width - width) / 2
            spacing: (parent.width - 2 * stage.faceSize) / 2

            Face { drawing: "vavor"; size: stage.faceSize; speaking: vavor.speaking }
            Face { drawing: "doredavo"; size: stage.faceSize; speaking: doredavo.speaking }
        }
        SpeechBubble {
            id: doredavo
            width: parent.width
            speaker: "player/doredavo"
            textSize: stage.textSize
            tailX: width - vavor.tailX
            tailBelow: false
        }
    }
}
