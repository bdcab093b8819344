/*
 * Maps the window in front to the one behind it. For most windows backPressed plays the animations
 * of the change and stores the new window in `appWin`, from which the next press continues. A
 * conversation thus leads to BUTTONS, CHOOSE, START and then quitting, while a dictionary takes
 * the way through BUTTONS2.
 */
#include "navigation/back_button.h"

#include "core/app_manager.h"
#include "core/data.h"
#include "platform/runtime.h"
#include "player/pause.h"

namespace bublina {
namespace {

/// Lets the typewriters go on. The recording is not resumed.
void closePausePanel() {
    // ContinueGame is called only in the two paused states, so callers need not check for a pause
    // first.
    const STATES state = AppManager::In().appState;
    if (state == STATES::TRACK_IS_PAUSED_BY_SET || state == STATES::TRACK_IS_PAUSED_BY_USER) {
        Data::In().pause->ContinueGame();
    }
}

}  // namespace

void BackButton::update() {
    if (wasAndroidBackKeyReleased()) backPressed();
}

void BackButton::backPressed() {
    logInfo(u"Stisknuto ZPET");
    AppManager& app = AppManager::In();
    const Data& data = Data::In();
    // Stands before the switch so that the notice is hidden whichever window is in front.
    data.SoundNotif->hide();

    switch (app.appWin) {
        case WINDOW::START:
            Runtime::current().requestQuit();
            break;
        case WINDOW::BUTTONS:
            data.animatorMenu->play("SlideRight_Menu_End");
            data.animatorNewMenu->play("SlideRight_NewMenu");
            app.appWin = WINDOW::CHOOSE;
            break;
        case WINDOW::BUTTONS2:
            data.animatorMenu2->play("SlideRightOut_MenuDict");
            data.animatorNewMenu->play("SlideRight_NewMenu");
            app.appWin = WINDOW::CHOOSE;
            break;
        case WINDOW::CHOOSE:
            data.animatorStart->play("SlideRight");
            data.animatorNewMenu->play("SlideRightOut_NewMenu");
            app.appWin = WINDOW::START;
            break;
        case WINDOW::DICTIONARY:
            data.animatorDict->play("SlideRightOut_PlayScreenDict");
            data.animatorMenu2->play("SlideLeft_MenuDict2");
            app.appWin = WINDOW::BUTTONS2;
            break;
        case WINDOW::CONVERSATION:
            closePausePanel();
            data.animatorPlayScreen->play("SlideRight_PlayScreen");
            data.animatorMenu->play("SlideLeft_Menu_End");
            app.Stop();
            app.appWin = WINDOW::BUTTONS;
            break;
        // The target is fixed: the code keeps no record of an earlier window, so leaving the
        // settings leads to CHOOSE.
        case WINDOW::SETTINGS:
            closePausePanel();
            data.animatorSettings->play("SettingsHide");
            app.setButtonColorWhite();
            app.appWin = WINDOW::CHOOSE;
            app.closeHelpScreen();
            break;
        // Goes back one level only; leaving the settings takes another press.
        case WINDOW::CONFIRMDELETE:
            closePausePanel();
            data.animatorConfirmDelete->play("EraseExplanation_Hide");
            app.appWin = WINDOW::SETTINGS;
            break;
        // No animation and no assignment to `appWin` here, since the notice itself was hidden
        // above the switch.
        case WINDOW::SOUNDNOTIF1:
        case WINDOW::SOUNDNOTIF2:
            closePausePanel();
            break;
    }
}

}  // namespace bublina
