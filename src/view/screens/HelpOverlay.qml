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
    enabled: visible
    padding: Theme.margin
    spacing: Theme.gap
    onVisibleChanged: if (visible) view.forceActiveFocus()
    Keys.forwardTo: ScrollKeys {
        stepsInView: view.height / Theme.touch
        onMoved: steps => view.contentY = Math.max(0, Math.min(view.contentY + steps * Theme.touch,
                                                               view.contentHeight - view.height))
    }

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
        ScrollBar.vertical: Scroller {}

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
                text: "Pauza zastaví zvuk i psaní. Bubliny si i v pauze přepnete do češtiny, "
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
                glyph: "help"
                title: "Závorka pod slovem"
                text: "Upřesňuje, co napsat: „s…“ je první písmeno, „ne movie“ vylučuje jinou "
                      + "odpověď. „Piš the v závorce“ znamená i se závorkami: (the) UK."
            }
            Topic {
                glyph: "settings"
                title: "Klávesnice"
                text: "Tabulátor vybírá tlačítka, Enter nebo mezerník je stiskne. Když žádné "
                      + "vybrané není, Enter zkontroluje slovo a přejde na další. Esc se vrací zpět. "
                      + "V seznamech fungují šipky, Page Up, Page Down, Home a End."
            }
        }
    }
    TextButton { Layout.fillWidth: true; name: "settings/closeHelp" }
}
