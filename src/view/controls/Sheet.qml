import QtQuick
import QtQuick.Layouts
import Bublina

// An opaque page whose children stand in a column.
Rectangle {
    id: sheet

    default property alias content: column.data
    property alias spacing: column.spacing
    property int padding: 0

    color: Theme.paper

    ColumnLayout {
        id: column
        anchors { fill: parent; margins: sheet.padding }
        spacing: 0
    }
}
