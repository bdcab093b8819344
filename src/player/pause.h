/// The pause panel. It holds the typewriters and leaves the recording to the caller.
#pragma once

#include "platform/scene.h"

namespace bublina {

class Pause : public Behaviour {
public:
    Ref<SceneObject> pausePanel, pauseBtn, playBtn;

    void PauseGame();  ///< Opens the panel only while the recording plays.
    void ContinueGame();

private:
    void start() override;
    void setOpen(bool open);
};

}  // namespace bublina
