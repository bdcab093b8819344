import QtQuick
import Bublina

// All text is drawn through this, so none is ever taken as markup.
Text {
    textFormat: Text.PlainText
    color: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodyText
    minimumPixelSize: Theme.smallText - 2
    verticalAlignment: Text.AlignVCenter
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
