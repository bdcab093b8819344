/// What the benchmarks share.
#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <stdexcept>

#include "platform/ports.h"

namespace bublina {

/// A figure that was measured past an error would mean nothing.
struct StrictLog : Log {
    void info(const std::string&) override {}
    void error(const std::string& line) override { throw std::runtime_error(line); }
};

inline double heapKiB() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

}  // namespace bublina
