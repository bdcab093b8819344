/*
 * In each frame, compares the recording's position with the start time of bubble `mainCounter`
 * and, once that has passed, hands the bubble's text to the typewriters. `blok` and `isPaused`
 * both suspend this: startTitle() lifts the first, letNextBubbleThrough() the second. One index
 * reads all the bubble arrays, so they must have the same length.
 */
#include "player/title.h"

#include "core/data.h"
#include "player/sound.h"
#include "player/tele_type.h"

namespace bublina {
namespace {

constexpr float kLastBubbleSeconds = 1.0f;

struct Speech {
    Ref<Label> label;
    Ref<TeleType> typewriter;
};

// The time a bubble has until the next one starts or the recording ends. With starts at 4 and 9
// seconds and a recording of 7 seconds, the first of the two gets 3. The last bubble has no
// successor to measure against and gets a fixed time.
float secondsToType(int bubble, int bubbleCount) {
    if (bubble + 1 == bubbleCount) return kLastBubbleSeconds;
    const Data& data = Data::In();
    // The next bubble may start after the recording has ended.
    const float until = std::min(data.bublina_StartTime[bubble + 1], data.currentTrackLength);
    return until - data.bublina_StartTime[bubble];
}

/// Shows a bubble in one language. The silent speaker keeps their last text, in gray.
void showBubble(int bubble, const Array<String>& texts, const Speech& vavor,
                const Speech& doredavo) {
    for (const Speech* speech : {&vavor, &doredavo}) {
        speech->label->color = kGray;
        speech->typewriter->textToShow.clear();
        speech->typewriter->enabled = false;
    }

    const Speech& speaking = Data::In().bublina_who[bubble] == kVavor ? vavor : doredavo;
    speaking.label->color = kBlack;
    TeleType& typewriter = *speaking.typewriter;
    typewriter.enabled = true;
    // Must come before the two assignments below, since it also clears textToShow. It ends an
    // earlier run too, which would otherwise type into the same label.
    typewriter.reset();
    typewriter.textToShow = texts[bubble];
    typewriter.timeToShow = secondsToType(bubble, texts.length());
    typewriter.startRoutine(typewriter.showText());
}

}  // namespace

void Title::startTitle() {
    lastTime = 0;
    mainCounter = -1;
    blok = false;
    ignore1x = false;
}

void Title::update() {
    if (blok || isPaused) return;
    mainCounter = std::max(mainCounter, 0);

    const Data& data = Data::In();
    const float position = Sound::In().currentPlayTime;
    const Array<float>& starts = data.bublina_StartTime;  // Empty if the scripts are.
    const bool isDue = starts.hasIndex(mainCounter) && position > starts[mainCounter];
    if (!isDue) return;

    // Returning before the counter moves keeps this bubble as the next one. Playing on sets
    // ignore1x; without it the position, already past the start time, would cause another stop at
    // once.
    if (data.pausaVzdy && !ignore1x && mainCounter >= 1) {
        Sound::In().pauseTrack();
        isPaused = true;
        return;
    }

    ignore1x = false;
    // replayTitulky() seeks back to this position.
    lastTime = position;
    showBubble(mainCounter, data.bublina_text, {data.tx1, data.tt1}, {data.tx2, data.tt2});
    showBubble(mainCounter, data.bublina_textB, {data.tx1B, data.tt1B}, {data.tx2B, data.tt2B});
    ++mainCounter;
    // After the last bubble no start time is left to wait for.
    if (mainCounter == data.bublina_textB.length()) blok = true;
}

}  // namespace bublina
