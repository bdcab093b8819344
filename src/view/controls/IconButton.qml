import QtQuick
import Bublina

SceneButton {
    id: button

    required property string glyph
    property int size: Theme.touch

    implicitWidth: size
    implicitHeight: size
    fill: Theme.tint

    contentItem: Item {
        Icon {
            anchors.centerIn: parent
            glyph: button.glyph
            size: button.size / 2
            color: button.ink
        }
    }
}
