import QtQuick
import Bublina

// The label of the scene object `name`.
PlainText {
    property alias name: node.name
    readonly property alias node: node

    objectName: name
    visible: node.shown
    text: node.text

    SceneNode { id: node }
}
