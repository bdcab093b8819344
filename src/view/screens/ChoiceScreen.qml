import QtQuick
import QtQuick.Layouts
import Bublina

Sheet {
    component Card: SceneButton {
        id: card

        required property string glyph
        required property string detail

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.margins: Theme.margin
        Layout.topMargin: 0
        padding: Theme.margin
        radius: Theme.radius
        outline: Theme.line
        Accessible.description: detail

        contentItem: ColumnLayout {
            spacing: 0

            Spring {}
            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: Math.round(Math.min(card.height * 0.36, 2 * Theme.bar))
                implicitHeight: implicitWidth
                radius: width / 2
                color: Theme.tint

                Icon { anchors.centerIn: parent; glyph: card.glyph; size: parent.width * 0.55 }
            }
            PlainText {
                Layout.alignment: Qt.AlignHCenter
                text: card.text
                font { bold: true; pixelSize: Theme.largeText }
            }
            Paragraph { text: card.detail; horizontalAlignment: Text.AlignHCenter }
            Spring {}
        }
    }

    component MenuButton: TextButton {
        anchors.centerIn: parent
        glyph: "settings"
        fill: node.buttonColor
        ink: Theme.primary
    }

    Header { screen: "choice"; title: "Co si procvičíte?" }
    Card {
        name: "choice/conversations"
        glyph: "bubble"
        detail: "Poslouchejte rozhovory\na čtěte je v bublinách."
    }
    Card {
        name: "choice/dictionary"
        glyph: "book"
        detail: "Pište slovíčka anglicky\na poslechněte si výslovnost."
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: Theme.bar
        color: Theme.card

        Rectangle { width: parent.width; height: 1; color: Theme.line }
        MenuButton { id: open; name: "choice/settings"; visible: !close.visible }
        MenuButton {
            id: close
            name: "settings/close"
            visible: enabled
            fill: open.fill
            Accessible.name: "Zavřít nastavení"
        }
    }
}
