pragma Singleton
import QtQuick

// Every colour, size and duration of the view. Each text colour has a contrast of at least 4.5:1
// on paper, card and tint.
QtObject {
    readonly property color backdrop: "#DCE8E5"
    readonly property color paper: "#FAF6EE"
    readonly property color card: "#FFFFFF"
    readonly property color tint: "#DFEEEB"
    readonly property color line: "#DAD5C8"
    readonly property color accent: "#F2B544"

    readonly property color ink: "#1F2D33"
    readonly property color muted: "#55646B"
    readonly property color primary: "#1B6B6F"
    readonly property color started: "#835400"
    readonly property color right: "#1E6B3A"
    readonly property color wrong: "#A82A22"

    readonly property string fontFamily: "Andika"
    readonly property real lineHeight: 0.82  // Andika leaves room for stacks of diacritics.
    readonly property int smallText: 14
    readonly property int bodyText: 17
    readonly property int titleText: 21
    readonly property int largeText: 28
    readonly property int logoText: 46

    readonly property int gap: 8
    readonly property int margin: 16
    readonly property int radius: 16
    readonly property int stroke: 2
    readonly property int icon: 24
    readonly property int touch: 48
    readonly property int bar: 60  // A header, a row of a list, the bottom menu.
    readonly property int widestPage: 520

    readonly property int slideMs: 220
    readonly property real pressedShade: 1.12
    readonly property real hoveredShade: 1.04
    readonly property real fadedOpacity: 0.35  // Of a control that cannot act.
}
