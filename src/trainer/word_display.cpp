// Opening a dictionary lesson, and showing and sounding its words.

#include "core/save.h"
#include "trainer/curr_dict_data.h"
#include "trainer/dict_manager.h"
#include "words/dict_data.h"

namespace bublina {

void dictData::setLekce(int _i) {
    aktLekce = _i;
    resetVals();
    const DictManager& screen = DictManager::In();
    // `txBtns` must already hold the caption of row `_i`.
    screen.txNadpis->text = screen.txBtns[_i]->text;
    // `endID` is stored one too high, so the 1 comes off: a row with first 10 and end 13 has
    // `endID` 14, and `copyData` gets 10 and 13.
    currDictData::In().copyData(startID[aktLekce], endID[aktLekce] - 1);
}

void dictData::resetVals() {
    citac = 0;
    citacOK = 0;
    citacKO = 0;
}

// Moves the cursor, then draws the word it points at. `currentLine` must be updated before
// `getCorrectCZ`, which reads by it. The lesson needs at least one word.
void dictData::setCurrentID() {
    DictManager& screen = DictManager::In();
    currDictData& lesson = currDictData::In();

    screen.txEng->text.clear();
    screen.txFonetic->text.clear();
    ++lesson.poradi;
    if (lesson.poradi == lesson.pocet) lesson.poradi = 0;
    currentLine = lesson.poradi;

    screen.progresStatus->text = toText(currentLine + 1) + u"/" + toText(lesson.pocet);
    screen.txCze->text = getCorrectCZ();
    screen.setInitBtn();
    // The bar shows how many words lie before this one: 2/29 for the third of 29, and 28/29 for
    // the last.
    screen.progressBar->setValue(1.0f / float(lesson.pocet) * float(currentLine));

    Save::In().setWordVisStatus(lesson.id[lesson.poradi]);
    // The lesson's copy is marked as well as the saved status, so the count below includes this
    // word. Saved visits from earlier openings count too, since `copyWord` loaded them.
    lesson.navstiveno[lesson.poradi] = 1;
    if (lesson.pocetNavstivenychSlov() == lesson.id.length()) {
        logInfo(u"**************  obarvit");
        Save::In().setBtnStatusDic(aktLekce, MARKED);
    }
}

void dictData::nextID() {
    setCurrentID();
}

// Reads the shuffled copy, so `currentLine` is a position there and not a record of the word
// table.
StringView dictData::getCorrectENG() const {
    return currDictData::In().ang[currentLine];
}

StringView dictData::getCorrectCZ() const {
    return currDictData::In().cesky[currentLine];
}

StringView dictData::getCorrectFonet() const {
    return currDictData::In().fonet[currentLine];
}

void dictData::playCorrect() {
    const auto clip = ports().resources.namedClip(currDictData::In().zvuk[currentLine]);
    aus->playOneShot(clip, 1.0f);
}

}  // namespace bublina
