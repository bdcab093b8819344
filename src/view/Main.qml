import QtQuick
import QtQuick.Window
import Bublina

Window {
    required property int freeHeight  // What the screen leaves for the window's content.

    width: 400
    height: Math.min(800, freeHeight)
    minimumWidth: 320
    minimumHeight: Math.min(568, freeHeight)
    visible: true
    title: "Bublina"
    color: Theme.backdrop

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(parent.width, Theme.widestPage)
        height: parent.height
        color: Theme.paper
        clip: true

        Panel { name: "start"; source: "screens/StartScreen.qml" }
        Panel { name: "choice"; source: "screens/ChoiceScreen.qml" }
        Panel { name: "conversations"; source: "screens/ConversationList.qml" }
        Panel { name: "player"; source: "screens/PlayerScreen.qml" }
        Panel { name: "dictionary"; source: "screens/DictionaryList.qml" }
        Panel { name: "trainer"; source: "screens/TrainerScreen.qml" }

        // The settings rise from behind the bottom menu.
        Item {
            anchors { fill: parent; bottomMargin: Theme.bar }
            clip: true

            Panel { name: "settings"; source: "screens/SettingsScreen.qml" }
        }
        Panel { name: "erase"; source: "screens/EraseScreen.qml" }
        Panel { name: "banner"; source: "screens/SoundBanner.qml"; height: Theme.bar }
    }
}
