import QtQuick

// Turns the arrows, Page Up, Page Down, Home and End into steps down a list.
Item {
    required property int stepsInView
    readonly property int allTheWay: 1000

    signal moved(int steps)

    Keys.onPressed: event => {
        const steps = {
            [Qt.Key_Up]: -1, [Qt.Key_PageUp]: -stepsInView, [Qt.Key_Home]: -allTheWay,
            [Qt.Key_Down]: 1, [Qt.Key_PageDown]: stepsInView, [Qt.Key_End]: allTheWay
        }[event.key];
        event.accepted = steps !== undefined;
        if (event.accepted) moved(steps);
    }
}
