/*
 * Builds the settings screen, which rises from below, with a help overlay, two links, a language
 * switch and the way to erasing progress. Controls made from `settings` work while the overlay is
 * hidden, and the overlay's own button works while it is shown. The widgets and links are left in
 * Data.
 */
#include "scene/screen.h"

namespace bublina {

void addSettingsScreen(Scene& scene) {
    const Screen screen(scene, "settings", WINDOW::SETTINGS);
    AppManager& app = AppManager::In();
    Data& data = Data::In();

    data.animatorSettings =
        screen.panel(Place::Below, {{"SettingsShow", kRises}, {"SettingsHide", kSinks}});
    // Stands in for the menu button that opened them. A double click on that one only opens.
    screen.backButton("close", u"Nastavení");

    SceneObject& overlay = screen.label("helpOverlay", u"Nápověda").object();
    data.helpWin = overlay;
    screen.whileShown(overlay).button("closeHelp", u"Rozumím").onPress([&] {
        app.closeHelpScreen();
    });

    const Screen settings = screen.whileHidden(overlay);
    settings.backButton();
    data.btnLang2 = settings.languageSwitch();
    settings.button("help", u"Nápověda").onPress([&] { app.openHelpScreen(); });

    // The accented letters are percent-encoded UTF-8, so %C3%AD stands for í.
    data.linkToORVN = u"https://cs.wikipedia.org/wiki/Mezin%C3%A1rodn%C3%AD_fonetick%C3%A1_abeceda";
    data.linkToORVN2 = u"https://cs.wiktionary.org/";
    settings.button("ipaLink", u"Jak číst výslovnost").onPress([&] { app.openLink(); });
    settings.button("dictionaryLink", u"Slovník na webu").onPress([&] { app.openLink2(); });

    data.enabledButtonColor = Color::fromRgb(0xA82A22);
    // The image and the button below share the object "erase".
    data.resetButtonScript = settings.object("erase").add<Image>();
    data.resetButtonButtonScript = settings.button("erase", u"Smazat pokrok");
    // `animatorConfirmDelete` is not set here. It is read from Data at the press, so it need not
    // exist yet when this screen is built.
    data.resetButtonButtonScript->onPress([&] {
        data.animatorConfirmDelete->play("EraseExplanation_Show");
        app.setWinCONFIRMDELETE();
    });
}

}  // namespace bublina
