import QtQuick
import QtQuick.Window

Window {
    width: 400
    height: 800
    minimumWidth: 320
    minimumHeight: 568
    visible: true
    title: "Bublina"
    color: Theme.backdrop

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Theme.widestPage)
        height: parent.height
        color: Theme.paper
        clip: true

        Panel { name: "start"; source: "StartScreen.qml" }
        Panel { name: "choice"; source: "ChoiceScreen.qml" }
        Panel { name: "conversations"; source: "ConversationList.qml" }
        Panel { name: "player"; source: "PlayerScreen.qml" }
        Panel { name: "dictionary"; source: "DictionaryList.qml" }
        Panel { name: "trainer"; source: "TrainerScreen.qml" }

        // The settings rise from behind the bottom menu.
        Item {
            anchors { fill: parent; bottomMargin: Theme.bar }
            clip: true

            Panel { name: "settings"; source: "SettingsScreen.qml" }
        }
        Panel { name: "erase"; source: "EraseScreen.qml" }
        Panel { name: "banner"; source: "SoundBanner.qml"; height: Theme.bar }
    }
}
