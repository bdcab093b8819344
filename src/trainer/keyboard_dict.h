/// Watches the on-screen keyboard. When it closes over the trainer, and not by the back key, the
/// watcher asks for a check with the flag 0. That checks nothing: only the check button judges.
#pragma once

#include "platform/singleton.h"

namespace bublina {

class KeyboardDict : public Singleton<KeyboardDict> {
public:
    static constexpr auto kTypeName = "KeyboardDict";

    bool lastStatus = false;   ///< The keyboard was seen, and its closing is not yet handled.
    bool pressedBack = false;  ///< The back key was released since the flags were last cleared.

    void DictReset();  ///< Clears both flags. A pending KeyboardOff still runs.

private:
    void update() override;
    void KeyboardOff();
};

}  // namespace bublina
