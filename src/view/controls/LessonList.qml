pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Bublina

// The buttons "<screen>/0", "<screen>/1" and so on. Only the visible rows are built.
Sheet {
    id: page

    required property string screen
    required property string title

    // Moves from the row in focus, or else onto the rows in view.
    function step(rows: int) {
        const from = list.currentIndex >= 0 ? list.currentIndex
                                            : list.indexAt(0, list.contentY) - Math.sign(rows);
        list.currentIndex = Math.max(0, Math.min(from + rows, list.count - 1));
        list.positionViewAtIndex(list.currentIndex, ListView.Contain);
        list.forceActiveFocus();
    }

    Keys.forwardTo: ScrollKeys {
        stepsInView: list.height / (Theme.bar + Theme.gap)
        onMoved: steps => page.step(steps)
    }

    Header {
        screen: page.screen
        title: page.title
        onInFrontChanged: if (inFront) list.forceActiveFocus()
    }
    ListView {
        id: list

        Layout.fillWidth: true
        Layout.fillHeight: true
        objectName: page.screen + "/list"
        model: lessons.itemCount
        clip: true
        cacheBuffer: 0
        bottomMargin: Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        highlightMoveDuration: 0
        keyNavigationEnabled: false

        // No row has the focus until a key gives it, nor once the pointer has scrolled.
        currentIndex: -1
        onMovementStarted: currentIndex = -1
        ScrollBar.vertical: Scroller { onPressedChanged: list.currentIndex = -1 }

        // Tab walks the rows in their order, built or not, and leaves the list at its ends.
        activeFocusOnTab: true
        Keys.onTabPressed: event => {
            event.accepted = currentIndex < count - 1;
            if (event.accepted) page.step(1);
        }
        Keys.onBacktabPressed: event => {
            event.accepted = currentIndex > 0;
            if (event.accepted) page.step(-1);
        }

        delegate: LessonRow {
            required property int index

            name: page.screen + "/" + index
            width: list.width
        }
        SceneNode { id: lessons; name: page.screen }
    }
}
