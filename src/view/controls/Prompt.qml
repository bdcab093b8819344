import QtQuick
import Bublina

// The label of the scene object `name`, with its closing hint in brackets on a quiet line below.
Item {
    id: prompt

    property alias name: node.name
    readonly property string text: node.text
    readonly property string hint: text.match(/ (\([^()]*\))$/)?.[1] ?? ""

    objectName: name

    PlainText {
        id: meaning
        anchors { fill: parent; bottomMargin: prompt.hint ? hintLine.height : 0 }
        text: prompt.text.slice(0, prompt.text.length - prompt.hint.length).trim()
        font { bold: true; pixelSize: Theme.largeText }
        fontSizeMode: Text.Fit
        lineHeight: Theme.lineHeight
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }
    PlainText {
        id: hintLine
        y: (meaning.height + meaning.contentHeight) / 2
        width: parent.width
        visible: text !== ""
        text: prompt.hint
        color: Theme.muted
        font.pixelSize: prompt.height < 2 * Theme.bar ? Theme.smallText : Theme.bodyText
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
    }
    SceneNode { id: node }
}
