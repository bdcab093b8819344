import QtQuick
import QtQuick.Layouts
import Bublina

// Takes up the height that is left.
Item {
    Layout.fillHeight: true
}
