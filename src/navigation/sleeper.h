/// Keeps the screen awake, from shortly after the scene starts.
#pragma once

#include "platform/component.h"
#include "platform/ports.h"

namespace bublina {

class Sleeper : public Behaviour {
public:
    void doNotSleep() { ports().device.keepScreenAwake(); }

private:
    static constexpr float kDelaySeconds = 0.5f;

    void start() override {
        callAfter(kDelaySeconds, "doNotSleep", [this] { doNotSleep(); });
    }
};

}  // namespace bublina
