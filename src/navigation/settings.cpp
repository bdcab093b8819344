// The operations behind the settings window. None of them changes the window in front.

#include "core/app_manager.h"
#include "core/data.h"
#include "core/save.h"
#include "platform/runtime.h"

namespace bublina {
namespace {

constexpr float kReloadDelaySeconds = 0.3f;

// All three button states get the same colour, so pressing or highlighting the button does not
// alter it.
void colorSettingsButton(Color color) {
    Data::In().buttonSetting->colors = {.normal = color, .pressed = color, .highlighted = color};
}

}  // namespace

void AppManager::switchLang() {
    // Must read `currentLang` before it is overwritten below: 1 selects ENG, any other value CZ.
    appLang = currentLang == 1 ? LANG::ENG : LANG::CZ;
    const int language = static_cast<int>(appLang);
    Save::In().setValSavedLang(language);
    currentLang = language;
    setLang(language);
}

// The saved values are reset at once, but the reload is only scheduled, 0.3 seconds later.
// Language 0 is saved here without assigning `currentLang` or `appLang`.
void AppManager::resetSavedData() {
    Save& save = Save::In();
    save.resetBtnStatus();
    save.resetBtnStatusDic();
    save.setUpButtons();
    save.setValPauzaAlways(false);
    save.setValSavedLang(0);
    callAfter(kReloadDelaySeconds, "reloadApp", [this] { reloadApp(); });
}

void AppManager::reloadApp() {
    Runtime::current().requestReload();
}

void AppManager::setButtonColorWhite() {
    colorSettingsButton(Data::In().btmMenuNormal);
}

void AppManager::setButtonColorGray() {
    colorSettingsButton(Data::In().btmMenuPresed);
}

void AppManager::openLink() {
    ports().device.openInBrowser(Data::In().linkToORVN);
}

void AppManager::openLink2() {
    ports().device.openInBrowser(Data::In().linkToORVN2);
}

}  // namespace bublina
