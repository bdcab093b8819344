/// words.tsv holds each lesson once. The repeated lessons are derived from it here.
#pragma once

#include "table_compiler/source_file.h"

namespace bublina::table_compiler {

struct SourceWord {
    int id = 0;
    std::string english, transcription, czech, recording;
};

struct SourceRow {
    int course = 0, lesson = 0;
    std::vector<SourceWord> words;
};

/// All the rows in table order, the repeated ones included.
std::vector<SourceRow> parseWords(SourceFile source);

/// The C++ definitions of kWordRecords and kWordRows.
std::string generateWords(const std::vector<SourceRow>& rows);

}  // namespace bublina::table_compiler
