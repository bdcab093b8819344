/*
 * Swaps the pause panel and its buttons, and holds typing for as long as the panel is open.
 */
#include "player/pause.h"

#include "core/app_manager.h"
#include "player/tele_type.h"

namespace bublina {

void Pause::start() {
    pausePanel->hide();
    playBtn->hide();
}

void Pause::PauseGame() {
    logInfo(u"***************************  pressed");
    // The caller must not pause the recording before this call: that changes appState, and the
    // press would be ignored.
    if (AppManager::In().appState != STATES::TRACK_IS_PLAYNG) return;
    setOpen(true);
    for (const auto& typewriter : allTypewriters()) typewriter->pause();
}

void Pause::ContinueGame() {
    setOpen(false);
    for (const auto& typewriter : allTypewriters()) typewriter->resume();
}

void Pause::setOpen(bool open) {
    pausePanel->setShown(open);
    playBtn->setShown(open);
    pauseBtn->setShown(!open);
}

}  // namespace bublina
