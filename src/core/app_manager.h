/// The app-wide controller: its state, and the operations that the scene's controls call.
/// Each group of operations is defined in the file named above it.
#pragma once

#include "platform/singleton.h"

namespace bublina {

class AppManager : public Singleton<AppManager> {
public:
    static constexpr auto kTypeName = "AppManager";

    /// Records the last thing done to the recording.
    enum class STATES {
        APP_STARTED,
        TRACK_IS_PLAYNG,
        TRACK_IS_FINISHED,
        TRACK_IS_CANCELED,        ///< Never entered.
        TRACK_IS_PAUSED_BY_USER,  ///< Also a stopped recording.
        TRACK_IS_PAUSED_BY_SET,   ///< The pause mode waits before a bubble.
    };

    /// The reading mode.
    enum class SETS {
        CONTINUAL,  ///< A lesson plays through and the next one follows.
        PAUSE,      ///< The recording stops before every bubble after the first.
    };

    enum class LANG { ENG, CZ };

    enum class WINDOW {
        START = 0,
        CHOOSE = 2,
        BUTTONS,       ///< The conversation list.
        CONVERSATION,  ///< The player.
        BUTTONS2,      ///< The dictionary list.
        DICTIONARY,    ///< The trainer.
        SETTINGS,
        SOUNDNOTIF1,
        SOUNDNOTIF2,
        CONFIRMDELETE,
    };

    bool newParsingMethod = true;  ///< Lessons come from the built-in tables, not from scripts.
    bool doExport = false;         ///< Every lesson start writes the source of the lesson's table.
    bool debugData = false;        ///< Every load of a built-in table is logged.
    STATES appState = STATES::APP_STARTED;
    SETS appSets = SETS::CONTINUAL;
    LANG appLang = LANG::ENG;
    WINDOW appWin = WINDOW::START;  ///< The window in front. There is no history.
    bool isLAstPart = false;        ///< The lesson has come to its end.
    int currentLang = 0;            ///< The language last applied to the bubbles: 1 is Czech.

    // core/app_manager.cpp
    void setLang(int i);  ///< Applies `appLang`; `i` is only logged.
    void setSwitches();   ///< Shows the stored settings.
    void openHelpScreen();
    void closeHelpScreen();

    // player/lesson_start.cpp
    void startTrack(int id);
    void Stop();
    void doParse();
    void Play();
    void doTitle();
    void showSoudInfo();
    void showSoudInfo2();
    void hideSoudInfo();

    // player/stepping.cpp
    void playNextTrack();
    void playPrevTrack();
    void goBackWhenPause();
    void resetFirstClicked();

    // player/transport.cpp
    void trackFinished();
    void trackCanceled();
    void setPauzaAlways();  ///< Toggles the reading mode.
    void Pause();
    void Resume();
    void appPause() { Pause(); }
    void appResume() { Resume(); }
    void setVolume();
    void playTrackInner(int) {}

    // The window setters record the window and move nothing.
    void setWinSTART() { appWin = WINDOW::START; }
    void setWinCHOOSE() { appWin = WINDOW::CHOOSE; }
    void setWinBUTTONS() { appWin = WINDOW::BUTTONS; }
    void setWinCONVERSATION() { appWin = WINDOW::CONVERSATION; }
    void setWinBUTTONS2() { appWin = WINDOW::BUTTONS2; }
    void setWinDICTIONARY() { appWin = WINDOW::DICTIONARY; }
    void setWinCONFIRMDELETE() { appWin = WINDOW::CONFIRMDELETE; }
    void setWinCONVERSATION_BACK() { appWin = WINDOW::BUTTONS; }
    void setWinSETTINGS() { appWin = WINDOW::SETTINGS; }
    void setWinSOUND_NOTIF1() { appWin = WINDOW::SOUNDNOTIF1; }
    void setWinSOUND_NOTIF2() { appWin = WINDOW::SOUNDNOTIF2; }

    // navigation/settings.cpp
    void switchLang();
    void resetSavedData();
    void reloadApp();
    void setButtonColorWhite();
    void setButtonColorGray();
    void openLink();
    void openLink2();

private:
    void start() override;

    void beginDoublePress();
    void endDoublePress();

    bool firstClicked = false;  ///< A press of previous is waiting for a second one.
    float delay = 2.0f;         ///< How many seconds it waits.
};

using STATES = AppManager::STATES;
using SETS = AppManager::SETS;
using LANG = AppManager::LANG;
using WINDOW = AppManager::WINDOW;

}  // namespace bublina
