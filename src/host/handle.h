#pragma once

#include <memory>

namespace bublina {

template <class T, auto Free>
struct HandleDeleter {
    void operator()(T* handle) const { Free(handle); }
};

/// Owns a handle of a C library and gives it to `Free` in the end.
template <class T, auto Free>
using Handle = std::unique_ptr<T, HandleDeleter<T, Free>>;

}  // namespace bublina
