import QtQuick
import Bublina

// A lesson button in one of its three looks, under the title of its course if it is the first.
FocusScope {
    id: row

    required property string name
    readonly property bool started: button.node.sprite === "started"
    readonly property bool finished: button.node.sprite === "finished"
    readonly property string status: finished ? "hotovo" : started ? "rozpracováno" : ""

    height: column.height

    Column {
        id: column
        x: Theme.margin
        width: row.width - 2 * Theme.margin
        topPadding: Theme.gap / 2
        bottomPadding: Theme.gap / 2

        SceneText {
            name: row.name + "/course"
            height: Theme.touch
            color: Theme.primary
            font.bold: true
            Accessible.role: Accessible.Heading
        }
        RowButton {
            id: button
            name: row.name
            width: parent.width
            focus: true
            focusPolicy: Qt.NoFocus  // The list hands the focus on.
            detail: size.text + (size.shown && row.status ? " · " : "") + row.status
            glyph: row.finished ? "tick" : row.started ? "half" : "right"
            ink: row.finished ? Theme.right : row.started ? Theme.started : Theme.muted
            fill: row.finished ? Theme.tint : Theme.card
        }
    }
    SceneNode { id: size; name: row.name + "/size" }
}
