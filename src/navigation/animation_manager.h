/// The two forward transitions, from a lesson list to its lesson. They open no lesson.
#pragma once

#include "platform/component.h"
#include "platform/text.h"

namespace bublina {

class animationManager : public Behaviour {
public:
    void animaceButtonMenu1();  ///< Animation (animace) into the player.
    void animaceButtonMenu2();  ///< Animation into the trainer.
};

/// Has no behaviour.
class UIManager : public Behaviour {};

/// Notes on a lesson button. No code reads them.
class BtnInfo : public Component {
public:
    int ID = 0;
    String description;
};

}  // namespace bublina
