/*
 * Keeps the position and the playing flag in step with the audio port's stream. Every stop of the
 * stream goes through pause, and every start through play.
 */
#include "platform/audio_source.h"

#include <algorithm>

namespace bublina {

void AudioSource::setClip(Ref<AudioClip> clip) {
    stop();
    m_clip = clip;
}

void AudioSource::play() {
    if (m_playing || !m_clip || m_positionSeconds >= m_clip->lengthSeconds()) return;
    ports().audio.setStreamVolume(m_volume);
    ports().audio.startStream(*m_clip, m_positionSeconds);
    m_playing = true;
}

void AudioSource::pause() {
    // Clears the flag and tests its old value in one step, so pausing twice stops the stream once.
    if (std::exchange(m_playing, false)) ports().audio.stopStream();
}

void AudioSource::stop() {
    pause();
    m_positionSeconds = 0;
}

void AudioSource::seek(float seconds) {
    const bool wasPlaying = m_playing;
    pause();
    m_positionSeconds = m_clip ? std::clamp(seconds, 0.0f, m_clip->lengthSeconds()) : 0;
    // The stream restarts at the new position. In a 10 second clip, seeking to 12 gives 10, where
    // play declines to start.
    if (wasPlaying) play();
}

void AudioSource::setVolume(float volume) {
    m_volume = volume;
    if (m_playing) ports().audio.setStreamVolume(volume);
}

void AudioSource::playOneShot(Ref<AudioClip> clip, float volumeScale) {
    if (clip) ports().audio.playOnce(*clip, m_volume * volumeScale);
}

void AudioSource::takePosition() {
    if (!m_playing) return;
    const float length = m_clip->lengthSeconds();
    // A decoder rounds a seek to a whole sample, which must not move the position backwards.
    m_positionSeconds =
        std::clamp(ports().audio.streamSeconds().value_or(length), m_positionSeconds, length);
    // Exact comparison works because clamp returns `length` itself at the end, also when the port
    // reports no position.
    if (m_positionSeconds == length) pause();
}

}  // namespace bublina
