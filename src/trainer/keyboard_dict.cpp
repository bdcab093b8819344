/*
 * Polls the keyboard on each update and turns its closing over the trainer into one delayed
 * `KeyboardOff` call, which clears both flags afterwards.
 */
#include "trainer/keyboard_dict.h"

#include "core/app_manager.h"
#include "platform/runtime.h"
#include "trainer/dict_manager.h"

namespace bublina {
namespace {

constexpr float kKeyboardOffDelaySeconds = 0.1f;

}  // namespace

void KeyboardDict::update() {
    if (wasAndroidBackKeyReleased()) {
        pressedBack = true;
        return;
    }
    Device& device = ports().device;
    if (device.isKeyboardShown()) lastStatus = true;
    if (!device.isKeyboardShown() && lastStatus && AppManager::In().appWin == WINDOW::DICTIONARY) {
        // Cleared at once, so the following updates do not schedule the call again.
        lastStatus = false;
        // A back key release seen during the delay still sets `pressedBack` before `KeyboardOff`
        // reads it.
        callAfter(kKeyboardOffDelaySeconds, "KeyboardOff", [this] { KeyboardOff(); });
    }
}

void KeyboardDict::KeyboardOff() {
    if (!pressedBack) DictManager::In().kontrola(0);
    DictReset();
}

void KeyboardDict::DictReset() {
    lastStatus = false;
    pressedBack = false;
}

}  // namespace bublina
