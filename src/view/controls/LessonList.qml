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

    Header { screen: page.screen; title: page.title }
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
        ScrollBar.vertical: Scroller {}

        // Tab walks the rows in their order, built or not, and leaves the list at its ends.
        activeFocusOnTab: true
        Keys.onTabPressed: event => {
            event.accepted = currentIndex < count - 1;
            incrementCurrentIndex();
        }
        Keys.onBacktabPressed: event => {
            event.accepted = currentIndex > 0;
            decrementCurrentIndex();
        }

        delegate: LessonRow {
            required property int index

            name: page.screen + "/" + index
            width: list.width
        }
        SceneNode { id: lessons; name: page.screen }
    }
}
