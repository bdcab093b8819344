import QtQuick
import QtQuick.Layouts
import Bublina

Sheet {
    component MainButton: IconButton {
        size: Theme.bar
        fill: Theme.primary
        ink: Theme.card
    }

    Header {
        screen: "player"
        title: header.text

        SceneNode { id: header; name: "player/header" }
    }
    SceneProgress {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        name: "player/progress"
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Panel { name: "player/stage"; sourceComponent: Stage {} }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: Theme.icon

        SceneText {
            anchors.centerIn: parent
            name: "player/hint"
            color: Theme.primary
            font { bold: true; pixelSize: Theme.smallText }
        }
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: controls.height + 2 * Theme.gap
        color: Theme.card

        Rectangle { width: parent.width; height: 1; color: Theme.line }
        GridLayout {
            id: controls
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.gap
            columns: 2
            rowSpacing: 0
            columnSpacing: Theme.gap

            Row {
                Layout.columnSpan: 2
                Layout.alignment: Qt.AlignHCenter
                spacing: 2 * Theme.margin

                IconButton { y: (Theme.bar - size) / 2; name: "player/previous"; glyph: "previous" }
                Item {
                    width: Theme.bar
                    height: Theme.bar

                    MainButton { name: "player/pause"; glyph: "pause" }
                }
                IconButton { y: (Theme.bar - size) / 2; name: "player/next"; glyph: "next" }
            }
            RowLayout {
                Layout.columnSpan: 2
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin

                Icon { glyph: "speaker" }
                SceneSlider { Layout.fillWidth: true; name: "player/volume" }
            }
            SettingSwitch { Layout.fillWidth: true; name: "player/language" }
            SettingSwitch { Layout.fillWidth: true; name: "player/mode" }
        }

        // Covers the controls and leaves the bubbles to be read. Play stands where pause stood.
        Sheet {
            anchors.fill: parent
            objectName: pausePanel.name
            visible: pausePanel.node.shown
            color: Theme.tint
            padding: Theme.gap
            spacing: Theme.gap

            MainButton { Layout.alignment: Qt.AlignHCenter; name: "player/play"; glyph: "play" }
            SceneText {
                id: pausePanel
                Layout.alignment: Qt.AlignHCenter
                name: "player/pausePanel"
                font { bold: true; pixelSize: Theme.titleText }
            }
            SceneProgress {
                Layout.fillWidth: true
                Layout.margins: Theme.margin
                name: "player/pausePanel/progress"
                color: Theme.card
            }
        }
    }
}
