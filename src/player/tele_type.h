/// Types one bubble's text onto the label of its own object.
/// A new run does not end an earlier one: call reset() first.
#pragma once

#include <array>

#include "platform/widgets.h"

namespace bublina {

class TeleType : public Behaviour {
public:
    String textToShow;
    float timeToShow = 0;               ///< Seconds until the next bubble.
    float rychlostniKoeficient = 0.6f;  ///< Speed coefficient: the share of that time spent typing.

    /// Appends `textToShow` to the label at an even pace. A line break takes no time.
    Routine showText();

    void pause() { typingPaused = true; }  ///< Takes effect after the next character.
    void resume() { typingPaused = false; }
    void reset();  ///< Stops typing and empties the label. A pause stays in force.

private:
    void wake() override;

    Ref<Label> m_textLabel;
    bool typingPaused = false;
};

/// The typewriters of the four bubbles: Czech then English, Vavor before Doredavo.
std::array<Ref<TeleType>, 4> allTypewriters();

void resetTypewriters();

}  // namespace bublina
