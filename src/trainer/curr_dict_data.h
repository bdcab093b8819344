/// The open dictionary lesson: a shuffled copy of one row's words. Position j of all ten arrays is
/// the same word. The arrays are absent until the first lesson is opened.
#pragma once

#include "platform/singleton.h"

namespace bublina {

class currDictData : public Singleton<currDictData> {
public:
    static constexpr auto kTypeName = "currDictData";

    // As in dictData.
    Array<int> id, idL, idKurz, idLekce;
    Array<StringView> ang, fonet, cesky, zvuk;

    Array<int> spravneOdpoveti;  ///< Right answers: 1 if the word's last check was right.
    Array<int> navstiveno;       ///< Visited: 1 if the word has ever been shown.
    int pocet = 0;               ///< Count of words.
    int poradi = -1;             ///< Order: the shown word's position, -1 before the first.

    /// Opens the records from (od) `_od` up to (do), not including, `_do`.
    void copyData(int _od, int _do);
    void zamichat(int id1, int id2);  ///< Shuffle: exchanges two positions.

    int pocetSpravnychOdp() const;      ///< Count of right answers.
    int pocetNavstivenychSlov() const;  ///< Count of visited words.

    void showSoudInfo();
    void showSoudInfo2();
    void hideSoudInfo();

private:
    template <class Action>
    void forEachArray(Action action);
    void copyWord(int record, int position);
    void shuffle();
};

}  // namespace bublina
