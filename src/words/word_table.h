/// The built-in vocabulary, as constants. The table compiler generates them from table/words.tsv.
#pragma once

#include <array>

#include "platform/text.h"

namespace bublina {

inline constexpr int kWordCount = 3235;
inline constexpr int kRowCount = 94;

struct WordRecord {
    int id;  ///< Keys the word's stored progress, so it must never change.
    int course, lesson;
    StringView english, transcription, czech, recording;
};

/// One dictionary lesson: the records from `first` up to, not including, `end`.
struct WordRow {
    int course, lesson;
    int first, end;
};

extern const std::array<WordRecord, kWordCount> kWordRecords;
extern const std::array<WordRow, kRowCount> kWordRows;

}  // namespace bublina
