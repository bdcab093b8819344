/// Walks one window back, and quits from the start screen. It watches Android's back key itself;
/// anything else calls backPressed.
#pragma once

#include "platform/component.h"

namespace bublina {

class BackButton : public Behaviour {
public:
    void backPressed();

private:
    void update() override;
};

}  // namespace bublina
