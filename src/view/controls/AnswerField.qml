import QtQuick
import QtQuick.Controls.Basic
import Bublina

TextField {
    id: field

    property alias name: node.name
    property color outline: Theme.primary

    objectName: name
    enabled: node.usable
    text: node.fieldText
    placeholderText: node.text
    placeholderTextColor: Theme.muted
    color: Theme.ink
    selectionColor: Theme.primary
    selectedTextColor: Theme.card
    // The longest answers need smaller letters in the narrowest window.
    font.pixelSize: length * Theme.titleText * 0.55 > width - 2 * Theme.margin ? Theme.smallText
                                                                               : Theme.titleText
    font.family: Theme.fontFamily
    implicitHeight: Theme.touch
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    topPadding: 0
    bottomPadding: 0
    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase | Qt.ImhPreferLatin
    Accessible.name: node.text
    onTextEdited: node.edit(text)

    background: Rectangle {
        radius: Theme.radius
        color: Theme.card
        border { color: field.outline; width: Theme.stroke }
    }
    SceneNode { id: node }
}
