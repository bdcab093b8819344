import QtQuick
import QtQuick.Layouts
import Bublina

// The field and its buttons stay in the upper 55%, clear of an on-screen keyboard.
Sheet {
    id: page

    // Each word brings the focus to the field, unless an arrow is being worked by key.
    function focusField() {
        if (answer.enabled && !previous.activeFocus && !next.activeFocus) answer.forceActiveFocus();
    }

    Header {
        screen: "trainer"
        title: heading.text

        SceneText {
            name: "trainer/counter"
            color: Theme.muted
            onTextChanged: page.focusField()
        }
        SceneNode { id: heading; name: "trainer/heading" }
    }
    ColumnLayout {
        Layout.fillHeight: false
        Layout.preferredHeight: Math.min(0.54 * page.height, 7 * Theme.bar) - Theme.bar
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        spacing: Theme.gap

        SceneProgress { Layout.fillWidth: true; name: "trainer/progress" }
        RowLayout {
            IconButton {
                id: previous
                name: "trainer/arrowPrevious"
                glyph: "left"

                PointHandler { onActiveChanged: answer.forceActiveFocus() }
            }
            Prompt { Layout.fillWidth: true; Layout.fillHeight: true; name: "trainer/prompt" }
            IconButton {
                id: next
                name: "trainer/arrowNext"
                glyph: "right"

                PointHandler { onActiveChanged: answer.forceActiveFocus() }
            }
        }
        Item {
            implicitHeight: Theme.icon

            Marker { id: right; name: "trainer/right"; glyph: "tick"; color: Theme.right }
            Marker { id: wrong; name: "trainer/wrong"; glyph: "cross"; color: Theme.wrong }
            Marker { name: "trainer/known"; glyph: "star"; color: Theme.started }
        }
        AnswerField {
            id: answer
            Layout.fillWidth: true
            name: "trainer/answer"
            outline: right.visible ? Theme.right : wrong.visible ? Theme.wrong : Theme.primary
            onEnabledChanged: page.focusField()
            Component.onCompleted: page.focusField()
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            TextButton { Layout.fillWidth: true; name: "trainer/check" }
            TextButton { name: "trainer/help"; fill: Theme.tint; ink: Theme.primary }
            TextButton {
                Layout.fillWidth: true
                name: "trainer/next"
                onClicked: answer.forceActiveFocus()
            }
        }
    }
    Sheet {
        Layout.fillWidth: true
        Layout.preferredHeight: 3 * Theme.bar
        Layout.margins: Theme.margin
        Layout.topMargin: 2 * Theme.margin
        visible: listen.node.shown
        color: Theme.card
        radius: Theme.radius
        border.color: Theme.line
        padding: Theme.margin

        SceneText {
            Layout.fillWidth: true
            Layout.fillHeight: true
            name: "trainer/transcription"
            font.pixelSize: Theme.largeText
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
        }
        IconButton {
            id: listen
            Layout.alignment: Qt.AlignHCenter
            name: "trainer/listen"
            glyph: "speaker"
            size: Theme.bar
            fill: Theme.accent
            ink: Theme.ink
        }
    }
    Spring {}
}
