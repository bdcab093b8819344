/*
 * Brings the stored language and reading mode to the scene. The store is the source: the start
 * reads it into the controller's state and the lesson buttons, then the Czech or the English
 * bubbles are enabled and the switches set to match. All of it works on the objects in Data, which
 * must be filled in first.
 */
#include "core/app_manager.h"

#include "core/data.h"
#include "core/save.h"
#include "core/switch_btn.h"

namespace bublina {
namespace {

LANG storedLanguage() {
    return Save::In().getValSavedLang() != 0 ? LANG::CZ : LANG::ENG;
}

}  // namespace

void AppManager::start() {
    Data& data = Data::In();
    Save& save = Save::In();

    data.resetButtonScript->color = data.enabledButtonColor;
    data.resetButtonButtonScript->enabled = true;
    currentLang = save.getValSavedLang();
    // Must come before setLang, which chooses the bubbles by this field and not by its argument.
    appLang = storedLanguage();
    save.setUpButtons();
    closeHelpScreen();
    setLang(save.getValSavedLang());
    data.pausaVzdy = save.getValPauzaAlways();
    appSets = data.pausaVzdy ? SETS::PAUSE : SETS::CONTINUAL;
    In().appState = STATES::APP_STARTED;
}

void AppManager::setLang(int i) {
    logInfo(u"AM **** setLang(int i) " + toText(i));
    Data& data = Data::In();
    const bool czech = appLang == LANG::CZ;
    currentLang = czech ? 1 : 0;
    data.tx1->enabled = czech;
    data.tx2->enabled = czech;
    data.tx1B->enabled = !czech;
    data.tx2B->enabled = !czech;
    setSwitches();
}

void AppManager::setSwitches() {
    Data& data = Data::In();
    Save& save = Save::In();
    appLang = storedLanguage();
    data.btnLang1->setStatus(save.getValSavedLang());
    data.btnLang2->setStatus(save.getValSavedLang());
    data.btnPauseMode->setStatus(save.getValPauzaAlways());
}

void AppManager::openHelpScreen() {
    Data::In().helpWin->show();
}

void AppManager::closeHelpScreen() {
    Data::In().helpWin->hide();
}

}  // namespace bublina
