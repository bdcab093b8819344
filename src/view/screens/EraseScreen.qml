import QtQuick
import QtQuick.Layouts
import Bublina

Sheet {
    padding: 2 * Theme.margin
    spacing: Theme.margin

    Spring {}
    Icon { Layout.alignment: Qt.AlignHCenter; glyph: "bin"; size: Theme.bar; color: Theme.wrong }
    PlainText {
        Layout.alignment: Qt.AlignHCenter
        text: "Smazat pokrok?"
        font { bold: true; pixelSize: Theme.largeText }
    }
    Paragraph {
        text: "Zmizí značky u všech rozhovorů, lekcí a slovíček a nastavení se vrátí na výchozí."
              + "\nNejde to vzít zpět."
        horizontalAlignment: Text.AlignHCenter
    }
    Spring {}
    TextButton { Layout.fillWidth: true; name: "erase/back"; fill: Theme.tint; ink: Theme.primary }
    TextButton { Layout.fillWidth: true; name: "erase/confirm"; fill: Theme.wrong }
    // Keeps the answers clear of the place where the button that asks the question stood.
    Item { implicitHeight: Theme.bar + Theme.touch }
}
