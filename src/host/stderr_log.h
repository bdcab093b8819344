#pragma once

#include <iostream>

#include "platform/ports.h"

namespace bublina {

/// Errors always go to stderr; information only when it is asked for.
class StderrLog final : public Log {
public:
    explicit StderrLog(bool verbose) : m_verbose(verbose) {}

    void info(const std::string& line) override {
        if (m_verbose) std::cerr << line << '\n';
    }
    void error(const std::string& line) override { std::cerr << "bublina: " << line << '\n'; }

private:
    bool m_verbose;
};

}  // namespace bublina
