/*
 * Keeps progress and settings as integers in the preferences and gives the lesson buttons their
 * looks from them. Each kind of progress has its own family of keys, so one set of helpers serves
 * lessons, rows and words. For conversation lessons storing and showing are separate: after a
 * change, setUpButtons must run for the looks to follow. For dictionary rows the setter does both.
 */
#include "core/save.h"

#include "core/data.h"

namespace bublina {
namespace {

constexpr auto kLanguageKey = "valSavedLang";
constexpr auto kPauseModeKey = "valPauzaAlways";

/// An erase clears more keys than the course uses.
constexpr int kErasedLessons = 50;
// Word ids 0 to 3999 are reset; an id of 4000 or more would keep its status.
constexpr int kErasedWordIds = 4000;

/// A family of keys: a prefix followed by a number.
struct Keys {
    const char* prefix;

    // Dictionary row 3 is stored under "d3" and a known word 12 under "word12".
    int get(int number) const { return ports().preferences.get(prefix + std::to_string(number)); }
    void set(int number, int value) const {
        ports().preferences.set(prefix + std::to_string(number), value);
    }
    // Writes zeros and deletes no key, so it costs one store write for each number below `count`.
    void reset(int count) const {
        for (int number = 0; number < count; ++number) set(number, 0);
    }
};

constexpr Keys kLessons{""};
constexpr Keys kRows{"d"};
constexpr Keys kKnownWords{"word"};
constexpr Keys kShownWords{"Visword"};

void applyLook(const Array<Ref<Image>>& buttons, int index, int status) {
    const Data& data = Data::In();
    if (status == MARKED) buttons[index]->sprite = data.markedButton;
    if (status == PLAYED) buttons[index]->sprite = data.playeddButton;
    if (status == NORMAL) buttons[index]->sprite = data.normalButton;
}

void applyStoredLooks(const Array<Ref<Image>>& buttons, Keys keys) {
    for (int i = 0; i < buttons.length(); ++i) applyLook(buttons, i, keys.get(i));
}

}  // namespace

int Save::getValSavedLang() const {
    return ports().preferences.get(kLanguageKey);
}

void Save::setValSavedLang(int i) {
    ports().preferences.set(kLanguageKey, i);
}

bool Save::getValPauzaAlways() const {
    return ports().preferences.get(kPauseModeKey) != 0;
}

void Save::setValPauzaAlways(bool _b) {
    ports().preferences.set(kPauseModeKey, _b ? 1 : 0);
}

void Save::setBtnStatus(int i, int s) {
    kLessons.set(i, s);
}

int Save::getBtnStatus(int i) const {
    return kLessons.get(i);
}

void Save::resetBtnStatus() {
    kLessons.reset(kErasedLessons);
}

void Save::setUpButtons() const {
    applyStoredLooks(Data::In().btnImage, kLessons);
}

void Save::setBtnStatusDic(int i, int j) {
    kRows.set(i, j);
    applyLook(Data::In().btnImageDCT, i, j);
}

int Save::getBtnStatusDic(int i) const {
    return kRows.get(i);
}

void Save::resetBtnStatusDic() {
    resetWordStatus();
    resetWordVisStatus();
    // The rows are counted by their buttons, and the setter also turns each button back to its
    // normal look.
    for (int row = 0; row < Data::In().btnImageDCT.length(); ++row) setBtnStatusDic(row, NORMAL);
}

void Save::setUpButtonsDic() const {
    applyStoredLooks(Data::In().btnImageDCT, kRows);
}

void Save::setWordStatus(int _i) {
    kKnownWords.set(_i, 1);
}

int Save::getWordStatus(int _i) const {
    return kKnownWords.get(_i);
}

void Save::resetWordStatus() {
    kKnownWords.reset(kErasedWordIds);
}

void Save::setWordVisStatus(int _i) {
    kShownWords.set(_i, 1);
}

int Save::getWordVisStatus(int _i) const {
    return kShownWords.get(_i);
}

void Save::resetWordVisStatus() {
    kShownWords.reset(kErasedWordIds);
}

// Changes no look and no field of Data, so the screen shows the old state until it is set up
// again.
void Save::clearAll() {
    ports().preferences.clear();
}

}  // namespace bublina
