import QtQuick
import QtQuick.Layouts
import Bublina

// The back button of `screen`, and a title. Children follow the title.
RowLayout {
    id: header

    required property string screen
    property alias title: heading.text
    readonly property bool inFront: back.enabled

    Layout.fillHeight: false
    Layout.preferredHeight: Theme.bar
    Layout.leftMargin: Theme.gap
    Layout.rightMargin: Theme.margin
    spacing: Theme.gap / 2

    IconButton { id: back; name: header.screen + "/back"; glyph: "back"; fill: Theme.paper }
    PlainText {
        id: heading
        Layout.fillWidth: true
        font { bold: true; pixelSize: Theme.titleText }
        fontSizeMode: Text.HorizontalFit
        Accessible.role: Accessible.Heading
    }
}
