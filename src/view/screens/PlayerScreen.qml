import QtQuick
import QtQuick.Layouts
import Bublina

Sheet {
    // The one that leads is what the learner is most likely to want now.
    component Transport: IconButton {
        property bool leads

        size: Theme.bar
        fill: leads ? Theme.primary : Theme.tint
        ink: leads ? Theme.card : Theme.primary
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
            id: waiting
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

                Transport { name: "player/previous"; glyph: "previous" }
                Transport {
                    name: "player/pause"
                    glyph: "pause"
                    leads: !waiting.node.shown
                    opacity: leads ? 1 : Theme.fadedOpacity
                }
                Transport { name: "player/next"; glyph: "next"; leads: waiting.node.shown }
            }
            RowLayout {
                Layout.columnSpan: 2
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin

                Icon { glyph: "speaker" }
                SceneSlider { Layout.fillWidth: true; name: "player/volume" }
            }
            SettingSwitch { id: language; Layout.fillWidth: true; name: "player/language" }
            SettingSwitch {
                Layout.fillWidth: true
                name: "player/mode"
                opacity: pausePanel.node.shown ? Theme.fadedOpacity : 1
                layer.enabled: opacity < 1  // Faded as a whole, its captions stay readable.
            }
        }

        // Leaves the bubbles to be read and their language to be switched. Play stands where pause
        // stood.
        Sheet {
            width: parent.width
            height: language.y
            objectName: pausePanel.name
            visible: pausePanel.node.shown
            color: Theme.tint
            padding: Theme.gap

            Transport {
                Layout.alignment: Qt.AlignHCenter
                name: "player/play"
                glyph: "play"
                leads: true
            }
            RowLayout {
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                spacing: Theme.margin

                SceneText { id: pausePanel; name: "player/pausePanel"; font.bold: true }
                SceneProgress {
                    Layout.fillWidth: true
                    name: "player/pausePanel/progress"
                    color: Theme.card
                }
            }
        }
    }
}
