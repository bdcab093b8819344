import QtQuick
import QtQuick.Layouts
import Bublina

// Stands beside the back button, never over it.
Item {
    Rectangle {
        anchors { fill: parent; margins: 2 * Theme.stroke; leftMargin: Theme.bar }
        radius: Theme.radius
        color: Theme.accent

        RowLayout {
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.gap }
            spacing: Theme.gap

            Icon { glyph: "speaker"; color: Theme.ink }
            SceneText {
                Layout.fillWidth: true
                name: "banner"
                font { bold: true; pixelSize: Theme.smallText }
                lineHeight: Theme.lineHeight
                wrapMode: Text.Wrap
                Accessible.role: Accessible.AlertMessage
            }
        }
    }
}
