import QtQuick
import Bublina

// A verdict, told by its icon and its words as well as by its colour.
SceneText {
    id: marker

    required property string glyph

    leftPadding: Theme.icon + Theme.gap
    font.bold: true

    Icon { anchors.verticalCenter: parent.verticalCenter; glyph: marker.glyph; color: marker.color }
}
