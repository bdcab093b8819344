/*
 * Runs the trainer's controls: it passes opening, checking and help on to dictData and switches
 * the buttons and markers. dictData calls back `setInitBtn` when it shows a word and `setFinBtn`
 * when the word is finished. `setInitBtn` hides the markers, so `markIfKnown` has to run after the
 * word is shown.
 */
#include "trainer/dict_manager.h"

#include "core/data.h"
#include "core/save.h"
#include "trainer/curr_dict_data.h"
#include "words/dict_data.h"

namespace bublina {

void DictManager::start() {
    Save::In().setUpButtonsDic();
}

void DictManager::startDict(int id) {
    txEng2->enabled = true;
    Data::In().butnDictBack->show();
    dictData::In().setLekce(id);
    // `setLekce` leaves the cursor at -1. This step brings it to 0, a position that `markIfKnown`
    // can read.
    dictData::In().setCurrentID();
    markIfKnown();
}

void DictManager::kontrola(int nn) {
    dictData::In().porovnat(nn);
}

void DictManager::nextWord() {
    txEng2->enabled = true;
    showFollowingWord();
}

void DictManager::prevWord() {
    txEng2->enabled = true;
    // Two back and one on.
    currDictData& lesson = currDictData::In();
    lesson.poradi -= 2;
    // Of five words, position 3 goes to 1 and then on to 2. Position 0 gives -2, is set to 3 and
    // steps on to 4, the last word. Position 1 gives -1, which is kept and steps on to 0.
    if (lesson.poradi < -1) lesson.poradi = lesson.pocet - 2;
    showFollowingWord();
}

void DictManager::help() {
    dictData::In().heplID();
    hideMarkers();
    reproduktor->show();
}

void DictManager::setInitBtn() {
    btnKontrola->show();
    btnNext->hide();
    btnHelp->show();
    hideMarkers();
    reproduktor->hide();
}

// The right and wrong markers are left alone, because `porovnat` shows one of them just before
// this call.
void DictManager::setFinBtn() {
    btnKontrola->hide();
    btnNext->show();
    btnHelp->hide();
    odpovedOK2->hide();
}

void DictManager::showFollowingWord() {
    dictData::In().nextID();  // It also hides the markers and the loudspeaker.
    txEng->text.clear();
    txEng2->setText(u"");
    markIfKnown();
}

void DictManager::hideMarkers() {
    odpovedOK->hide();
    odpovedOK2->hide();
    odpovedKO->hide();
}

void DictManager::markIfKnown() {
    const currDictData& lesson = currDictData::In();
    if (Save::In().getWordStatus(lesson.id[lesson.poradi]) == 1) odpovedOK2->show();
}

}  // namespace bublina
