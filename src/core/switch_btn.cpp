/*
 * Keeps a switch's held value and its look in step when a status is set: any nonzero number counts
 * as true, and the bool form passes through the integer one. A press stores nothing in the
 * preferences.
 */
#include "core/switch_btn.h"

#include "platform/ports.h"

namespace bublina {

void SwitchBtn::setStatus(int _i) {
    logInfo(u"***********  setStatus(int _i) " + toText(_i));
    showLook(_i != 0);
    BtnClicked = _i != 0;
}

void SwitchBtn::setStatus(bool _b) {
    logInfo(u"***********  setStatus(bool _b) " + toText(_b));
    setStatus(_b ? 1 : 0);
}

void SwitchBtn::BtnSwitchClicked() {
    logInfo(u"***********  BtnSwitchClicked " + toText(BtnClicked));
    showLook(BtnClicked);
    BtnClicked = !BtnClicked;
}

void SwitchBtn::showLook(bool value) {
    OrangeRight->enabled = value;
    OrangeLeft->enabled = !value;
    EN->setShown(value);
    CZ->setShown(!value);
}

}  // namespace bublina
