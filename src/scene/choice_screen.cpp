/*
 * Builds the menu that leads to the conversations, the dictionary and the settings. Each button
 * plays its animations and then tells AppManager which window is open, so a new button needs both
 * steps. The animators of the other panels are looked up in Data at the press, so those screens
 * may be built later than this one.
 */
#include "scene/screen.h"

namespace bublina {

void addChoiceScreen(Scene& scene) {
    const Screen choice(scene, "choice", WINDOW::CHOOSE);
    AppManager& app = AppManager::In();
    Data& data = Data::In();

    // The handlers play these states by name, so a renamed state must be renamed there too.
    const Animator::States states = {
        {"SlideLeft_NewMenu", kComesIn},
        {"SlideLeftOut_NewMenu", kMakesWay},
        {"SlideRight_NewMenu", kComesBack},
        {"SlideRightOut_NewMenu", kGoesAway},
    };
    data.animatorNewMenu = choice.panel(Place::Right, states);
    data.backButton = choice.backButton().object();

    // The captured references lead to the managers themselves, so the handlers stay usable after
    // this function returns.
    choice.button("conversations", u"Konverzace").onPress([&] {
        data.animatorNewMenu->play("SlideLeftOut_NewMenu");
        data.animatorMenu->play("SlideLeft_Menu");
        app.setWinBUTTONS();
    });
    choice.button("dictionary", u"Slovník").onPress([&] {
        data.animatorNewMenu->play("SlideLeftOut_NewMenu");
        data.animatorMenu2->play("SlideLeft_MenuDict");
        app.setWinBUTTONS2();
    });

    data.buttonSetting = choice.button("settings", u"Nastavení");
    // This menu stays in place: only the settings panel moves.
    data.buttonSetting->onPress([&] {
        data.animatorSettings->play("SettingsShow");
        app.setButtonColorGray();
        app.setWinSETTINGS();
    });
    data.btmMenuNormal = kWhite;
    data.btmMenuPresed = Color::fromRgb(0xDFEEEB);
    app.setButtonColorWhite();
}

}  // namespace bublina
