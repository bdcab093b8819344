/*
 * Copies the word records and the lesson rows into two groups of parallel arrays, so that one
 * index means the same record, or the same row, throughout its group.
 */
#include "words/dict_data.h"

namespace bublina {

void dictData::ReadData() {
    // Starts at -1 because the loop steps before it writes, so the first record lands at 0.
    i = -1;
    for (const WordRecord& word : kWordRecords) {
        ++i;
        id[i] = word.id;
        idKurz[i] = word.course;
        idLekce[i] = word.lesson;
        ang[i] = word.english;
        fonet[i] = word.transcription;
        cesky[i] = word.czech;
        zvuk[i] = word.recording;
    }

    i = -1;
    for (const WordRow& row : kWordRows) {
        ++i;
        kurzID[i] = row.course;
        lekceID[i] = row.lesson;
        startID[i] = row.first;
        endID[i] = row.end + 1;  // setLekce takes the 1 off again.
    }

    finished = true;
    logInfo(u"***************************************    " + toText(finished));
    logInfo(u"");
}

}  // namespace bublina
