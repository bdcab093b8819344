/// The subtitle sequencer: shows the bubbles in step with the recording, strictly in order and at
/// most one a frame, in both languages at once. In the pause mode it stops the recording before
/// every bubble after the first.
#pragma once

#include "platform/singleton.h"

namespace bublina {

class Title : public Singleton<Title> {
public:
    static constexpr auto kTypeName = "Title";

    int mainCounter = 0;    ///< The next bubble to show; -1 right after a lesson start.
    bool blok = true;       ///< Blocked: no lesson has started, or every bubble has been shown.
    bool ignore1x = false;  ///< Ignore once: the next bubble comes without the pause mode's stop.
    bool isPaused = false;  ///< The pause mode has stopped before bubble `mainCounter`.
    float lastTime = 0;     ///< The position at which the last bubble was shown, in seconds.

    void startTitle();

    // Moves through the subtitles (titulky), defined in stepping.cpp.
    void resumeTitulky();      ///< Plays on.
    void resumeNextTitulky();  ///< Seeks to bubble `mainCounter` + 1, and does not resume.
    void resumePrevTitulky();  ///< Plays from the bubble before the one on screen.
    void replayTitulky();      ///< Plays the bubble on screen again.

private:
    void update() override;
    void letNextBubbleThrough();
    void playAgainFrom(float seconds);
};

}  // namespace bublina
