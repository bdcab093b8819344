/// The banner that reminds the learner to turn the sound on. The player and the trainer each show
/// it once a run, by delayed calls of their own; `Owner` is the one or the other.
#pragma once

#include "core/data.h"

namespace bublina::sound_banner {

inline constexpr float kDelaySeconds = 1.3f;
inline constexpr float kShownSeconds = 3.0f;

template <class Owner>
void schedule(Owner& owner) {
    owner.callAfter(kDelaySeconds, "showSoudInfo2", [&owner] { owner.showSoudInfo2(); });
}

template <class Owner>
void showOnce(Owner& owner, bool& firstRun) {
    if (!firstRun) return;
    Data::In().SoundNotif->show();
    firstRun = false;
    Data::In().animatorSoundNotif->play("SoundNotificationDown");
    owner.callAfter(kShownSeconds, "hideSoudInfo", [&owner] { owner.hideSoudInfo(); });
}

/// Slides the banner out of view. Its object stays shown.
inline void hide(Behaviour& owner) {
    owner.cancelCalls("hideSoudInfo");
    Data::In().animatorSoundNotif->play("SoundNotificationUp");
}

}  // namespace bublina::sound_banner
