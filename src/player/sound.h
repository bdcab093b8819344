/// Drives the lesson's recording and keeps `AppManager::appState` in step with it.
/// In every frame it publishes the position, moves the progress bars and watches for the end.
#pragma once

#include "platform/singleton.h"

namespace bublina {

class Sound : public Singleton<Sound> {
public:
    static constexpr auto kTypeName = "Sound";

    float currentPlayTime = 0;  ///< Seconds. A seek shows here only after the next update step.

    void startPlayTrack(int id);
    void stopTrack();
    void pauseTrack();               ///< The pause mode's stop.
    void pauseTrackClickOnScreen();  ///< The learner's pause; acts only while playing.
    void resumeTrack();
    void setTime(float seconds);
    void setVolume();

private:
    void update() override;
    void showProgress() const;
    void detectEnd() const;
};

}  // namespace bublina
