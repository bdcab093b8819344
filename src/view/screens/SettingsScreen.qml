import QtQuick
import QtQuick.Layouts
import Bublina

Item {
    Sheet {
        anchors.fill: parent

        Header { screen: "settings"; title: "Nastavení" }
        ColumnLayout {
            Layout.margins: Theme.margin
            Layout.topMargin: 0
            spacing: Theme.gap

            PlainText { text: language.text; color: Theme.muted }
            SettingSwitch {
                id: language
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.gap
                name: "settings/language"
            }
            RowButton { Layout.fillWidth: true; name: "settings/help"; glyph: "help" }
            RowButton {
                Layout.fillWidth: true
                name: "settings/ipaLink"
                detail: "Otevře se v prohlížeči"
                glyph: "link"
            }
            RowButton {
                Layout.fillWidth: true
                name: "settings/dictionaryLink"
                detail: "Otevře se v prohlížeči"
                glyph: "link"
            }
            Spring {}
            RowButton {
                Layout.fillWidth: true
                name: "settings/erase"
                glyph: "bin"
                ink: node.tint
            }
        }
    }
    HelpOverlay { anchors.fill: parent }
}
