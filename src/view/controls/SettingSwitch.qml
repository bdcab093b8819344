import QtQuick
import Bublina

// Both choices are always readable. The one in force is filled and bold, and takes no click.
SceneButton {
    id: control

    component Choice: Rectangle {
        id: choice

        property alias captionName: caption.name
        property alias highlightName: highlight.name

        width: parent.width / 2
        height: parent.height
        radius: height / 2
        color: highlight.shown ? Theme.primary : "transparent"

        SceneText {
            id: caption
            anchors { fill: parent; leftMargin: Theme.gap / 2; rightMargin: Theme.gap / 2 }
            visible: true
            color: highlight.shown ? Theme.card : Theme.primary
            font { bold: node.shown; pixelSize: Theme.smallText }
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
        }
        MouseArea { anchors { fill: parent; margins: -Theme.stroke } enabled: highlight.shown }
        SceneNode { id: highlight }
    }

    implicitWidth: 2 * Theme.touch
    padding: Theme.stroke
    fill: Theme.tint
    Accessible.name: text + ": " + (whenTrue.shown ? whenTrue.text : whenFalse.text)

    contentItem: Row {
        Choice { captionName: whenFalse.name; highlightName: control.name + "/left" }
        Choice { captionName: whenTrue.name; highlightName: control.name + "/right" }
    }
    SceneNode { id: whenFalse; name: control.name + "/false" }
    SceneNode { id: whenTrue; name: control.name + "/true" }
}
