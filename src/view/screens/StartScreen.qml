import QtQuick
import QtQuick.Layouts
import Bublina

Sheet {
    id: page

    readonly property int faceSize: Math.min(width / 3, height / 5)

    padding: 2 * Theme.margin

    Spring {}
    Picture { Layout.alignment: Qt.AlignHCenter; drawing: "logo"; size: page.height / 7 }
    PlainText {
        Layout.alignment: Qt.AlignHCenter
        text: "Bublina"
        color: Theme.primary
        font { bold: true; pixelSize: Theme.logoText }
    }
    Paragraph {
        text: "Angličtina v rozhovorech.\nPoslouchejte, čtěte, zkoušejte."
        horizontalAlignment: Text.AlignHCenter
    }
    Row {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 2 * Theme.margin
        spacing: Theme.margin

        Picture { drawing: "vavor"; size: page.faceSize }
        Picture { drawing: "doredavo"; size: page.faceSize }
    }
    Spring {}
    TextButton { Layout.fillWidth: true; Layout.preferredHeight: Theme.bar; name: "start/begin" }
}
