/*
 * Types as a routine that adds a character to the label, then waits. Title fills in the text and
 * the time before it starts showText(); Pause holds the running routine through a flag, and
 * reset() ends it.
 */
#include "player/tele_type.h"

#include "core/data.h"

namespace bublina {
namespace {

/// Stands for kLineBreak while typing, so that a break is one character.
constexpr char16_t kBreakMark = u'<';
constexpr float kPausePollSeconds = 0.2f;

}  // namespace

void TeleType::wake() {
    m_textLabel = object().find<Label>();
}

Routine TeleType::showText() {
    textToShow = replaceAll(textToShow, kLineBreak, {&kBreakMark, 1});
    // The loop runs over a copy, because showBubble() may clear textToShow while an earlier text
    // is still being typed.
    const String text = textToShow;
    if (text.empty()) co_return;
    // The empty text has returned above, so this never divides by zero. With 5 seconds, 30
    // characters and a coefficient of 0.6, each character waits 0.1 seconds and the text is done
    // after about 3.
    const float waitTime = rychlostniKoeficient * (timeToShow / static_cast<float>(text.size()));

    for (const char16_t c : text) {
        if (c == kBreakMark) {
            m_textLabel->text += kLineBreak;
            continue;
        }
        m_textLabel->text += c;
        while (typingPaused) co_await wait(kPausePollSeconds);
        co_await wait(waitTime);
    }
}

void TeleType::reset() {
    stopRoutines();
    textToShow.clear();
    m_textLabel->text.clear();
}

std::array<Ref<TeleType>, 4> allTypewriters() {
    const Data& data = Data::In();
    return {data.tt1, data.tt2, data.tt1B, data.tt2B};
}

void resetTypewriters() {
    for (const auto& typewriter : allTypewriters()) typewriter->reset();
}

}  // namespace bublina
