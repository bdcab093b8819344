import QtQuick
import Bublina

SceneButton {
    id: button

    property string glyph

    implicitWidth: face.width + 2 * Theme.margin
    fill: Theme.primary
    ink: Theme.card

    Row {
        id: face
        anchors.centerIn: parent
        spacing: Theme.gap

        Icon { y: (face.height - height) / 2; glyph: button.glyph; color: button.ink }
        PlainText { text: button.text; color: button.ink; font.bold: true }
    }
}
