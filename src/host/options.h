/// The command line.
#pragma once

#include <filesystem>
#include <span>
#include <stdexcept>

#include "scene/course_scene.h"

namespace bublina {

struct Options {
    SceneOptions scene;
    std::filesystem::path scriptFolder;
    bool verbose = false;
    bool help = false;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

extern const char* const kUsage;

/// `arguments` does not include the program's name. Throws UsageError.
Options parseOptions(std::span<const char* const> arguments);

}  // namespace bublina
