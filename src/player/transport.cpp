// The end of a lesson, the reading mode, and the controls that act on the recording alone.

#include "core/app_manager.h"
#include "core/data.h"
#include "core/save.h"
#include "player/sound.h"
#include "player/title.h"

namespace bublina {

void AppManager::trackFinished() {
    Data& data = Data::In();
    data.trackIsPlaying = false;
    logInfo(u"*************************************** track finished");
    isLAstPart = true;
    data.btnImage[data.currentTrack]->sprite = data.markedButton;
    Save::In().setBtnStatus(data.currentTrack, MARKED);
    if (appSets == SETS::CONTINUAL) playNextTrack();
}

void AppManager::trackCanceled() {
    Data::In().trackIsPlaying = false;
    logInfo(u"*************************************** track canceled");
}

void AppManager::setPauzaAlways() {
    Data& data = Data::In();
    data.pausaVzdy = !Save::In().getValPauzaAlways();
    Save::In().setValPauzaAlways(data.pausaVzdy);
    appSets = data.pausaVzdy ? SETS::PAUSE : SETS::CONTINUAL;

    if (appSets == SETS::PAUSE) {
        // Left over from switching the mode off, it would let the closing bubble slip through.
        Title::In().ignore1x = false;
    } else if (isLAstPart) {
        playNextTrack();
    } else {
        Title::In().resumeTitulky();
    }
    setSwitches();
}

void AppManager::Pause() {
    Sound::In().pauseTrack();
}

void AppManager::Resume() {
    isLAstPart = false;
    Sound::In().resumeTrack();
}

void AppManager::setVolume() {
    Sound::In().setVolume();
}

}  // namespace bublina
