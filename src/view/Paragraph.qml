import QtQuick
import QtQuick.Layouts

PlainText {
    Layout.fillWidth: true
    color: Theme.muted
    lineHeight: Theme.lineHeight
    wrapMode: Text.Wrap
}
