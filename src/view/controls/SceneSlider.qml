import QtQuick
import QtQuick.Controls.Basic
import Bublina

Slider {
    id: slider

    property alias name: node.name

    objectName: name
    enabled: node.usable
    value: node.value
    stepSize: 0.05
    implicitHeight: Theme.touch
    focusPolicy: Qt.TabFocus
    Accessible.name: node.text
    onValueChanged: if (value !== node.value) node.move(value)  // A screen reader emits no `moved`.

    background: Gauge {
        x: slider.leftPadding
        y: (slider.height - height) / 2
        width: slider.availableWidth
        height: implicitHeight
        share: slider.position
    }
    handle: Rectangle {
        x: slider.leftPadding + slider.position * (slider.availableWidth - width)
        y: (slider.height - height) / 2
        width: Theme.icon
        height: width
        radius: width / 2
        border { color: Theme.primary; width: Theme.stroke }

        FocusRing { innerRadius: Theme.icon / 2; visible: slider.activeFocus }
    }
    SceneNode { id: node }
}
