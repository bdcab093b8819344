/// A two-state switch. It shows its value by one of two highlights and one of two objects.
#pragma once

#include "platform/scene.h"
#include "platform/widgets.h"

namespace bublina {

class SwitchBtn : public Behaviour {
public:
    Ref<Button> BtnSwitch;
    Ref<SceneObject> EN;     ///< Shown for true, which on a language switch means Czech.
    Ref<SceneObject> CZ;     ///< Shown for false, which on a language switch means English.
    Ref<Image> OrangeRight;  ///< Enabled for true.
    Ref<Image> OrangeLeft;   ///< Enabled for false.
    bool BtnClicked = false;

    void setStatus(int _i);
    void setStatus(bool _b);

    /// Shows the value held so far and then inverts it, so the look trails by one press. The
    /// settings operation on the same press shows the stored value.
    void BtnSwitchClicked();

private:
    void showLook(bool value);
};

}  // namespace bublina
