import QtQuick
import QtQuick.Layouts
import Bublina

// The field and its buttons stay in the upper 55%, clear of an on-screen keyboard.
Sheet {
    id: page

    Header {
        screen: "trainer"
        title: heading.text

        SceneText {
            name: "trainer/counter"
            color: Theme.muted
            onTextChanged: answer.forceActiveFocus()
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
            IconButton { name: "trainer/arrowPrevious"; glyph: "left" }
            SceneText {
                Layout.fillWidth: true
                Layout.fillHeight: true
                name: "trainer/prompt"
                font { bold: true; pixelSize: Theme.largeText }
                fontSizeMode: Text.Fit
                lineHeight: Theme.lineHeight
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
            IconButton { name: "trainer/arrowNext"; glyph: "right" }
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
            onEnabledChanged: forceActiveFocus()
            Component.onCompleted: forceActiveFocus()
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            TextButton { Layout.fillWidth: true; name: "trainer/check" }
            TextButton { name: "trainer/help"; fill: Theme.tint; ink: Theme.primary }
            TextButton { Layout.fillWidth: true; name: "trainer/next" }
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
