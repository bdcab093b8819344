import QtQuick
import QtQuick.Layouts
import Bublina

// A card with a caption, an optional line under it, and an icon at its end.
SceneButton {
    id: button

    property string detail
    property string glyph: "right"

    implicitHeight: Theme.bar
    horizontalPadding: Theme.margin
    radius: Theme.radius
    outline: Theme.line
    Accessible.description: detail

    contentItem: RowLayout {
        ColumnLayout {
            spacing: -Theme.gap / 2

            PlainText {
                Layout.fillWidth: true
                text: button.text
                font.bold: true
                elide: Text.ElideRight
            }
            PlainText {
                visible: text !== ""
                text: button.detail
                color: button.ink
                font.pixelSize: Theme.smallText
            }
        }
        Icon { glyph: button.glyph; color: button.ink }
    }
}
