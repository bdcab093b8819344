import QtQuick
import QtQuick.Layouts
import Bublina

PlainText {
    Layout.fillWidth: true
    color: Theme.muted
    lineHeight: Theme.lineHeight
    wrapMode: Text.Wrap
}
