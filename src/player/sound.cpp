/*
 * Passes commands on to the audio source and records each change of playback in appState, which
 * the pause panel and the stepping buttons consult. A start also stores the clip's length and sets
 * trackIsPlaying; from then on the update step compares the position with that length until the
 * end is reported to AppManager.
 */
#include "player/sound.h"

#include <cmath>

#include "core/app_manager.h"
#include "core/data.h"

namespace bublina {
namespace {

/// A recording has ended once it is this close to its length.
constexpr float kEndWindowSeconds = 0.3f;

AudioSource& source() {
    return *Data::In().aSource;
}

void enter(STATES state) {
    AppManager::In().appState = state;
}

}  // namespace

void Sound::startPlayTrack(int id) {
    Data& data = Data::In();
    source().setClip(data.audioList[id]);
    source().seek(0);
    // The sequencer may run later in this very frame, and must not see the old lesson's position.
    currentPlayTime = 0;
    source().play();
    data.currentTrackLength = source().clip()->lengthSeconds();
    // Arms detectEnd(). trackFinished() clears the flag, so one run to the end is reported once.
    data.trackIsPlaying = true;
    enter(STATES::TRACK_IS_PLAYNG);
}

void Sound::stopTrack() {
    source().stop();
    enter(STATES::TRACK_IS_PAUSED_BY_USER);
}

// Title calls this before a bubble. The separate state lets playNextTrack() recognise that stop
// and simply play on, where it would otherwise seek.
void Sound::pauseTrack() {
    source().pause();
    enter(STATES::TRACK_IS_PAUSED_BY_SET);
}

void Sound::pauseTrackClickOnScreen() {
    if (AppManager::In().appState != STATES::TRACK_IS_PLAYNG) return;
    source().pause();
    enter(STATES::TRACK_IS_PAUSED_BY_USER);
}

void Sound::resumeTrack() {
    source().play();
    enter(STATES::TRACK_IS_PLAYNG);
}

void Sound::setTime(float seconds) {
    source().seek(seconds);
}

void Sound::setVolume() {
    source().setVolume(Data::In().volumeSlider->value());
}

void Sound::update() {
    currentPlayTime = source().positionSeconds();
    showProgress();
    detectEnd();
}

void Sound::showProgress() const {
    // At position 0, as before the first lesson, the clip is not asked for its length.
    const float share =
        currentPlayTime > 0 ? currentPlayTime / source().clip()->lengthSeconds() : 0;
    Data::In().trackStatusSlider1->setValue(share);
    Data::In().trackStatusSlider2->setValue(share);
}

void Sound::detectEnd() const {
    const Data& data = Data::In();
    // For a recording of 60 seconds, a position of 59.8 counts as the end and 59.6 does not.
    const bool atEnd = std::abs(data.currentTrackLength - currentPlayTime) < kEndWindowSeconds;
    if (!atEnd || !data.trackIsPlaying) return;
    logInfo(u"********************************************************************  finished");
    // Set before the call below, which in the continual mode starts the next lesson; afterwards it
    // would overwrite that lesson's playing state.
    enter(STATES::TRACK_IS_FINISHED);
    AppManager::In().trackFinished();
}

}  // namespace bublina
