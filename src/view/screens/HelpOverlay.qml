import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Bublina

Sheet {
    component Topic: GridLayout {
        property alias glyph: icon.glyph
        property alias title: heading.text
        property alias text: body.text

        columns: 2
        rowSpacing: 0
        columnSpacing: Theme.gap

        Icon { id: icon }
        PlainText { id: heading; Layout.fillWidth: true; font.bold: true }
        Paragraph { id: body; Layout.columnSpan: 2 }
    }

    visible: overlay.node.shown
    padding: Theme.margin
    spacing: Theme.gap

    SceneText {
        id: overlay
        name: "settings/helpOverlay"
        font { bold: true; pixelSize: Theme.titleText }
    }
    Flickable {
        id: view

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.rightMargin: -Theme.margin
        contentHeight: topics.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        activeFocusOnTab: true
        Accessible.name: overlay.text
        Keys.onUpPressed: scroller.decrease()
        Keys.onDownPressed: scroller.increase()
        ScrollBar.vertical: Scroller { id: scroller }

        ColumnLayout {
            id: topics
            width: view.width - Theme.margin
            spacing: Theme.margin

            Topic {
                glyph: "play"
                title: "Plynule"
                text: "Rozhovor běží bez přestávky a po něm začne další. Šipka vpřed přeskočí na "
                      + "další rozhovor. Šipka zpět ho pustí od začátku, dvojí stisk pustí předchozí."
            }
            Topic {
                glyph: "next"
                title: "Po větách"
                text: "Nahrávka po každé bublině počká, abyste ji mohli říct nahlas. Šipka vpřed "
                      + "pokračuje. Šipka zpět bublinu zopakuje, dvojí stisk se vrátí o jednu zpět."
            }
            Topic {
                glyph: "pause"
                title: "Pauza a jazyk"
                text: "Pauza zastaví zvuk i psaní. Bubliny si kdykoli přepnete do češtiny, "
                      + "nahrávka zůstane anglická. Posuvník mění hlasitost rozhovoru."
            }
            Topic {
                glyph: "book"
                title: "Slovník"
                text: "Napište slovo anglicky a nechte si ho zkontrolovat. Na velkých písmenech "
                      + "a tečkách nezáleží. „Nevím“ odpověď prozradí, reproduktor ji přehraje znovu. "
                      + "Lekce je hotová, když projdete všechna její slova."
            }
            Topic {
                glyph: "settings"
                title: "Klávesnice"
                text: "Enter zkontroluje slovo a přejde na další. Esc se vrací zpět. Tabulátor "
                      + "vybírá tlačítka a mezerník je stiskne."
            }
        }
    }
    TextButton { Layout.fillWidth: true; name: "settings/closeHelp" }
}
