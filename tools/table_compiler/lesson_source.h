/// Export_<n>.lesson, the format that ExportData writes.
#pragma once

#include "table_compiler/source_file.h"

namespace bublina::table_compiler {

struct SourceBubble {
    float startSeconds = 0;
    int speaker = 0;
    std::string czech, english;
};

using SourceLesson = std::vector<SourceBubble>;

SourceLesson parseLesson(SourceFile source, int lesson);

/// The C++ definition of kBuiltInLessons.
std::string generateLessons(const std::vector<SourceLesson>& lessons);

}  // namespace bublina::table_compiler
