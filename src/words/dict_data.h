/// The word table, filled once at the start step and only read afterwards, and the trainer's
/// cursor and counters. The trainer's operations are defined in the files named above them.
#pragma once

#include "platform/audio_source.h"
#include "platform/singleton.h"
#include "words/word_table.h"

namespace bublina {

class dictData : public Singleton<dictData> {
public:
    static constexpr auto kTypeName = "dictData";

    int i = -1;                ///< Where ReadData is writing.
    int zaznamu = kWordCount;  ///< Number of records.

    // One entry for each word record.
    Array<int> id{kWordCount};            ///< The word's own id, which is not its index.
    Array<int> idL{kWordCount};           ///< Always 0.
    Array<int> idKurz{kWordCount};        ///< Course.
    Array<int> idLekce{kWordCount};       ///< Lesson.
    Array<StringView> ang{kWordCount};    ///< English: the answer.
    Array<StringView> fonet{kWordCount};  ///< Phonetic transcription.
    Array<StringView> cesky{kWordCount};  ///< Czech: the prompt.
    Array<StringView> zvuk{kWordCount};   ///< Sound: the name of the recording.

    // One entry for each dictionary lesson row.
    Array<int> kurzID{kRowCount};   ///< Course.
    Array<int> lekceID{kRowCount};  ///< Lesson.
    Array<int> startID{kRowCount};  ///< The row's first record.
    Array<int> endID{kRowCount};    ///< The index after its last record, plus 1.

    bool finished = false;  ///< The table is filled.

    int aktLekce = 0;      ///< Current lesson: the open row.
    int currentLine = 0;   ///< The shown word's position in currDictData.
    int citac = 0;         ///< Counter of checks and helps in the open lesson.
    int citacOK = 0;       ///< Of those, right answers.
    int citacKO = 0;       ///< Of those, wrong answers and helps.
    Ref<AudioSource> aus;  ///< Plays the words.

    void ReadData();

    // trainer/word_display.cpp
    void setLekce(int _i);  ///< Set lesson: opens a row, and shows no word yet.
    void resetVals();
    void setCurrentID();  ///< Shows the word after the cursor, and the first after the last.
    void nextID();
    StringView getCorrectENG() const;
    StringView getCorrectCZ() const;
    StringView getCorrectFonet() const;
    void playCorrect();

    // trainer/answer_check.cpp
    void porovnat(int nn);  ///< Compare: checks the typed answer, unless `nn` is 0.
    void heplID();          ///< Reveals the answer.

private:
    void start() override { ReadData(); }
};

}  // namespace bublina
