import QtQuick
import Bublina

// One speaker's Czech and English label, of which the scene shows one. Lines break only where the
// text says, so a word stays on its line while it is typed.
Item {
    id: bubble

    required property string speaker
    required property int textSize
    required property real tailX
    required property bool tailBelow
    // The scene writes the speaker's text in black, and the listener's in a gray that is too pale
    // to read, so the theme's own two colours stand in.
    readonly property bool speaking: Qt.colorEqual(english.node.textColor, "black")
    readonly property color outline: speaking ? Theme.primary : Theme.line

    implicitHeight: 4.4 * textSize + Theme.margin  // Three lines.

    component Line: SceneText {
        required property bool speaking

        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        topPadding: Theme.gap
        color: speaking ? Theme.ink : Theme.muted
        lineHeight: Theme.lineHeight
        fontSizeMode: Text.Fit
        verticalAlignment: Text.AlignTop
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        border { color: bubble.outline; width: Theme.stroke }
    }
    // The tail is the half of a turned square that sticks out.
    Item {
        x: bubble.tailX - width / 2
        y: bubble.tailBelow ? bubble.height - Theme.stroke : Theme.stroke - height
        width: 2 * Theme.margin
        height: Theme.margin
        clip: true

        Rectangle {
            x: (parent.width - width) / 2
            y: (bubble.tailBelow ? 0 : parent.height) - height / 2
            width: Theme.margin + 2 * Theme.stroke
            height: width
            rotation: 45
            antialiasing: true
            border { color: bubble.outline; width: Theme.stroke }
        }
    }
    Line {
        name: bubble.speaker + "/czech"
        speaking: bubble.speaking
        font.pixelSize: bubble.textSize
    }
    Line {
        id: english
        name: bubble.speaker + "/english"
        speaking: bubble.speaking
        font.pixelSize: bubble.textSize
    }
}
