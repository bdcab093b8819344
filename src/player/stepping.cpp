// Next and previous. They move by lesson in the continual mode and by bubble in the pause mode.
// AppManager decides what a press means; Title carries out the moves between bubbles.

#include "core/app_manager.h"
#include "core/data.h"
#include "player/sound.h"
#include "player/tele_type.h"
#include "player/title.h"

namespace bublina {
namespace {

constexpr int kForward = 1;
constexpr int kBackward = -1;

/// Starts the neighbouring lesson, wrapping round at both ends.
void stepLesson(int direction) {
    Data& data = Data::In();
    const int lessons = data.audioList.length();
    data.currentTrack += direction;
    if (data.currentTrack == lessons) data.currentTrack = 0;
    if (data.currentTrack == -1) data.currentTrack = lessons - 1;
    AppManager::In().startTrack(data.currentTrack);
}

/// A bubble that the recording never reaches closes the lesson just as the last one does.
bool closesLesson(int bubble) {
    const Data& data = Data::In();
    const Array<float>& starts = data.bublina_StartTime;
    return bubble == std::max(starts.length() - 1, 0) ||
           (starts.hasIndex(bubble) && starts[bubble] >= data.currentTrackLength);
}

}  // namespace

void AppManager::playNextTrack() {
    Title& title = Title::In();
    if (!closesLesson(title.mainCounter)) {
        isLAstPart = false;
    } else if (appSets == SETS::PAUSE) {
        isLAstPart = true;
    }

    if (appSets == SETS::CONTINUAL || isLAstPart) {
        stepLesson(kForward);
        Data::In().slideSceen->play("slideScreen_right");
    }

    // Not an else: a lesson start clears isLAstPart, and the new lesson takes the bubble step too.
    if (appSets == SETS::PAUSE && !isLAstPart) {
        if (appState == STATES::TRACK_IS_PAUSED_BY_SET) {
            title.resumeTitulky();
        } else {
            --title.mainCounter;
            title.resumeNextTitulky();
        }
    }
    isLAstPart = false;
}

void AppManager::playPrevTrack() {
    Title& title = Title::In();
    if (!firstClicked) {
        beginDoublePress();
        if (appSets == SETS::CONTINUAL) {
            startTrack(Data::In().currentTrack);
        } else {
            title.replayTitulky();
        }
    } else if (appSets == SETS::CONTINUAL) {
        goBackWhenPause();
    } else {
        endDoublePress();
        logInfo(u"count " + toText(title.mainCounter));
        if (title.mainCounter == 1) {
            goBackWhenPause();
        } else {
            title.resumePrevTitulky();
        }
    }
}

void AppManager::goBackWhenPause() {
    stepLesson(kBackward);
    endDoublePress();
    Data::In().slideSceen->play("slideScreen_left");
}

void AppManager::resetFirstClicked() {
    firstClicked = false;
}

void AppManager::beginDoublePress() {
    firstClicked = true;
    callAfter(delay, "resetFirstClicked", [this] { resetFirstClicked(); });
}

void AppManager::endDoublePress() {
    firstClicked = false;
    cancelCalls("resetFirstClicked");
}

void Title::resumeTitulky() {
    Sound::In().resumeTrack();
    letNextBubbleThrough();
}

void Title::resumeNextTitulky() {
    resetTypewriters();
    lastTime = 0;
    mainCounter = std::max(mainCounter + 1, 0);

    const Array<float>& starts = Data::In().bublina_StartTime;
    // Not a lone bubble: lessons of one would hand over to each other without end.
    if (mainCounter > 0 && mainCounter == starts.length() - 1) {
        AppManager::In().isLAstPart = true;
        AppManager::In().playNextTrack();
    } else if (starts.hasIndex(mainCounter)) {
        Sound::In().setTime(starts[mainCounter]);
        letNextBubbleThrough();
    }
}

void Title::resumePrevTitulky() {
    logInfo(u"** prev");
    resetTypewriters();
    mainCounter -= 2;
    if (mainCounter < 0) {
        mainCounter = 0;
        return;
    }
    playAgainFrom(Data::In().bublina_StartTime[mainCounter]);
}

void Title::replayTitulky() {
    --mainCounter;
    if (mainCounter < 0) {
        lastTime = 0;
        mainCounter = 0;
    }
    playAgainFrom(lastTime);
}

void Title::letNextBubbleThrough() {
    ignore1x = true;
    isPaused = false;
}

void Title::playAgainFrom(float seconds) {
    Sound::In().setTime(seconds);
    resumeTitulky();
    // The lesson may have ended already. Now its end lies ahead again.
    AppManager::In().isLAstPart = false;
    Data::In().trackIsPlaying = true;
}

}  // namespace bublina
