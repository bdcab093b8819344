import QtQuick
import Bublina

// Shows the slides of the scene object `name`. Its content is built when it first comes into view.
Loader {
    id: panel

    property alias name: node.name
    property real progress: 1
    readonly property bool inView: node.to.x === 0 && node.to.y === 0

    x: Math.round(width * (node.from.x + (node.to.x - node.from.x) * progress))
    y: Math.round(height * (node.from.y + (node.to.y - node.from.y) * progress))
    width: parent.width
    height: parent.height
    objectName: name
    visible: node.shown && (inView || slide.running)
    enabled: inView  // Or it would keep the focus.
    active: inView || node.timesPlayed > 0

    NumberAnimation {
        id: slide
        target: panel
        property: "progress"
        from: 0
        to: 1
        duration: Theme.slideMs
        easing.type: Easing.OutCubic
    }
    SceneNode { id: node; onPlayed: slide.restart() }
}
