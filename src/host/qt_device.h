#pragma once

#include "platform/ports.h"

namespace bublina {

/// A Linux desktop. Needs a live QGuiApplication.
class QtDevice final : public Device {
public:
    explicit QtDevice(Log& log) : m_log(log) {}

    bool isAndroid() override { return false; }
    bool isKeyboardShown() override;
    void openInBrowser(StringView address) override;
    void keepScreenAwake() override;
    void quit() override;

private:
    Log& m_log;
    bool m_keptAwake = false;
};

}  // namespace bublina
