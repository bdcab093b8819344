import QtQuick
import QtQuick.Layouts

// Takes up the height that is left.
Item {
    Layout.fillHeight: true
}
