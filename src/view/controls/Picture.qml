import QtQuick
import Bublina

// A square drawing, sharp at any size.
Image {
    required property string drawing
    required property int size

    source: "qrc:/pictures/" + drawing + ".svg"
    sourceSize.height: Math.max(size, 1)
}
