/*
 * Copies a range of the word table into ten parallel arrays, adds the saved progress and shuffles
 * them. `forEachArray` holds the list of these arrays and serves both to size them and to swap
 * positions, so a word's data stays together. `copyData` leaves the cursor before the first word,
 * and `dictData::setCurrentID` then moves it.
 */
#include "trainer/curr_dict_data.h"

#include <numeric>

#include "core/helper.h"
#include "core/save.h"
#include "core/sound_banner.h"
#include "trainer/dict_manager.h"
#include "words/dict_data.h"

namespace bublina {

// The fold runs `action` on one array after another. The element types differ, so `action` has to
// be generic. A new array must be added to this list and to `copyWord`.
template <class Action>
void currDictData::forEachArray(Action action) {
    [&](auto&... arrays) { (action(arrays), ...); }(id, idL, idKurz, idLekce, ang, fonet, cesky,
                                                    zvuk, spravneOdpoveti, navstiveno);
}

// With `_od` 10 and `_do` 13, `pocet` is 3 and records 10, 11 and 12 land at positions 0, 1 and 2
// before the shuffle. The arrays must be sized first, because `copyWord` writes by index.
void currDictData::copyData(int _od, int _do) {
    pocet = _do - _od;
    forEachArray([this]<class T>(Array<T>& array) { array = Array<T>(pocet); });
    for (int position = 0; position < pocet; ++position) copyWord(_od + position, position);
    shuffle();
    poradi = -1;
    DictManager::In().txEng2->setText(u"");
    showSoudInfo();
}

void currDictData::copyWord(int record, int position) {
    const dictData& table = dictData::In();
    id[position] = table.id[record];
    idL[position] = table.idL[record];
    idKurz[position] = table.idKurz[record];
    idLekce[position] = table.idLekce[record];
    ang[position] = table.ang[record];
    fonet[position] = table.fonet[record];
    cesky[position] = table.cesky[record];
    zvuk[position] = table.zvuk[record];
    // Progress is saved under the word's own id, not the record index. The comparison yields 0 or
    // 1, which lets the counts below be plain sums.
    spravneOdpoveti[position] = Save::In().getWordStatus(table.id[record]) == 1;
    navstiveno[position] = Save::In().getWordVisStatus(table.id[record]) == 1;
}

void currDictData::shuffle() {
    // The last position is never a partner, so the last word never stays last.
    const int words = id.length();
    // With three words, position 2 is first touched at i = 2, when it swaps with 0 or 1.
    for (int i = 0; i < words; ++i) zamichat(i, ports().random.range(0, words - 1));
}

// `id1` and `id2` are positions in the lesson, not word ids.
void currDictData::zamichat(int id1, int id2) {
    forEachArray([=](auto& array) { std::swap(array[id1], array[id2]); });
}

int currDictData::pocetSpravnychOdp() const {
    return std::accumulate(spravneOdpoveti.begin(), spravneOdpoveti.end(), 0);
}

int currDictData::pocetNavstivenychSlov() const {
    return std::accumulate(navstiveno.begin(), navstiveno.end(), 0);
}

void currDictData::showSoudInfo() {
    sound_banner::schedule(*this);
}

void currDictData::showSoudInfo2() {
    sound_banner::showOnce(*this, Helper::firstRun2);
}

void currDictData::hideSoudInfo() {
    sound_banner::hide(*this);
}

}  // namespace bublina
