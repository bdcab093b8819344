/// Plays a clip through the audio port and knows where in it it is.
///
/// The position moves once a frame, so every step of a frame sees the same one. A paused source
/// keeps the position it last reported, a stopped one reports 0, and one that has played out
/// reports the clip's length until a seek takes it back.
#pragma once

#include "platform/component.h"
#include "platform/ports.h"

namespace bublina {

class AudioSource : public Component {
public:
    ~AudioSource() override { pause(); }

    Ref<AudioClip> clip() const { return m_clip; }
    void setClip(Ref<AudioClip> clip);  ///< Stops the source.

    void play();  ///< From the current position. Without a clip nothing happens.
    void pause();
    void stop();
    bool isPlaying() const { return m_playing; }

    float positionSeconds() const { return m_positionSeconds; }
    void seek(float seconds);  ///< Clamped to the clip. A paused source stays paused.

    void setVolume(float volume);

    /// Plays `clip` over whatever is sounding. An empty reference is silence.
    void playOneShot(Ref<AudioClip> clip, float volumeScale);

private:
    friend class Scene;

    void takePosition();

    Ref<AudioClip> m_clip;
    float m_positionSeconds = 0;
    float m_volume = 1;
    bool m_playing = false;
};

}  // namespace bublina
