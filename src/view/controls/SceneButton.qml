import QtQuick
import QtQuick.Templates
import Bublina

// The button of the scene object `name`, without a face. The scene says whether it is shown and
// whether it acts.
AbstractButton {
    id: button

    property alias name: node.name
    readonly property alias node: node
    property color fill: Theme.card
    property color ink: Theme.primary
    property color outline: "transparent"
    property real radius: height / 2

    objectName: name
    text: node.text
    visible: node.shown
    enabled: node.usable
    implicitHeight: Theme.touch
    focusPolicy: Qt.TabFocus  // A click leaves the focus in the answer field.
    hoverEnabled: true
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: clicked()
    onClicked: node.press()

    background: Rectangle {
        radius: button.radius
        color: Qt.darker(button.fill, button.down ? Theme.pressedShade
                                                  : button.hovered ? Theme.hoveredShade : 1)
        border { color: button.outline; width: button.outline.a > 0 ? 1 : 0 }

        FocusRing { innerRadius: button.radius; visible: button.activeFocus }
    }
    SceneNode { id: node }
}
