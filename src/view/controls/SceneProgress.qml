import QtQuick
import Bublina

Gauge {
    property alias name: node.name

    objectName: name
    share: node.value
    Accessible.role: Accessible.ProgressBar
    Accessible.name: "Průběh lekce"

    SceneNode { id: node }
}
