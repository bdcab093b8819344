import QtQuick
import QtQuick.Controls.impl
import Bublina

ColorImage {
    property string glyph
    property int size: Theme.icon

    source: glyph ? "qrc:/icons/" + glyph + ".svg" : ""
    sourceSize.height: size
    visible: glyph !== ""
    color: Theme.primary
}
