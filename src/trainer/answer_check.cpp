/*
 * Judges the typed answer or reveals it, and records the outcome. Both ways of finishing a word
 * raise `citac` and one of `citacOK` and `citacKO`, so `citac` stays their sum. Both also show the
 * transcription, play the word and call `setFinBtn`, which takes the check button away.
 */
#include "trainer/answer_check.h"

#include "core/save.h"
#include "trainer/curr_dict_data.h"
#include "trainer/dict_manager.h"
#include "words/dict_data.h"

namespace bublina {
namespace {

String without(StringView characters, String text) {
    std::erase_if(text, [&](char16_t c) { return characters.find(c) != StringView::npos; });
    return text;
}

String normalised(StringView text) {
    return without(u".", ports().culture.toLower(text));
}

void reveal(StringView answer) {
    DictManager::In().txEng->text = answer;
    DictManager::In().txEng2->setText(answer);
}

}  // namespace

bool answerMatches(StringView answer, StringView expected) {
    logInfo(toText(static_cast<int>(answer.size())));
    logInfo(toText(static_cast<int>(expected.size())));
    String given = normalised(without(u"\n\r\t", String(answer)));
    const String wanted = normalised(expected);
    // With "dog" expected, "Dog." plus the zero-width space normalises to four characters and
    // loses the last, so it matches. "dogs" plus that space is cut to "dogs" and does not. At most
    // one character goes, and `given` cannot be empty here.
    if (given.size() > wanted.size()) {
        for (const char16_t c : given) logInfo({&c, 1});
        given.pop_back();
    }
    logInfo(u"----------------");
    return given == wanted;
}

void dictData::porovnat(int nn) {
    if (nn == 0) return;
    DictManager& screen = DictManager::In();
    currDictData& lesson = currDictData::In();

    // `startDict`, `nextWord` and `prevWord` enable the field again.
    screen.txEng2->enabled = false;
    logInfo(screen.txEng->text + u"//" + String(getCorrectENG()));
    ++citac;
    if (answerMatches(screen.txEng->text, getCorrectENG())) {
        ++citacOK;
        screen.odpovedOK->show();
        screen.reproduktor->show();
        lesson.spravneOdpoveti[currentLine] = 1;
        Save::In().setWordStatus(lesson.id[currentLine]);
    } else {
        ++citacKO;
        // Overwrites `txEng`, so it must follow the comparison.
        reveal(getCorrectENG());
        screen.odpovedKO->show();
        screen.reproduktor->show();
        // Clears the lesson's copy and leaves the saved status alone, so `markIfKnown` still marks
        // a word that was right once.
        lesson.spravneOdpoveti[currentLine] = 0;
    }
    screen.txFonetic->text = getCorrectFonet();
    playCorrect();
    screen.setFinBtn();
}

// Help counts as a wrong answer, but leaves `spravneOdpoveti` and the saved status as they were.
void dictData::heplID() {
    DictManager& screen = DictManager::In();
    reveal(getCorrectENG());
    logInfo(getCorrectFonet());
    playCorrect();
    ++citac;
    ++citacKO;
    screen.setFinBtn();
    screen.reproduktor->show();
    screen.txFonetic->text = getCorrectFonet();
}

}  // namespace bublina
