/// The learner's progress and settings: the only code that knows the preference keys.
/// It also gives a lesson button the look of its status. No value is checked before it is stored.
#pragma once

#include "platform/singleton.h"

namespace bublina {

/// A plain enum, because the store may hold any integer. An unknown one changes no look.
enum BUTTONSTATUS : int {
    NORMAL,  ///< Not started.
    PLAYED,  ///< Started.
    MARKED,  ///< Finished.
};

/// The asset name of the NORMAL look, by which a lesson start recognises it.
inline constexpr auto kNotStartedSprite = "appka_Orvana_0019_Button-demo";

class Save : public Singleton<Save> {
public:
    static constexpr auto kTypeName = "Save";

    int getValSavedLang() const;
    void setValSavedLang(int i);
    bool getValPauzaAlways() const;
    void setValPauzaAlways(bool _b);

    // Conversation lessons, by lesson index.
    void setBtnStatus(int i, int s);  ///< Leaves the button's look to the caller.
    int getBtnStatus(int i) const;
    void resetBtnStatus();
    void setUpButtons() const;

    // Dictionary lessons, by row.
    void setBtnStatusDic(int i, int j);  ///< Also gives the button its look.
    int getBtnStatusDic(int i) const;
    void resetBtnStatusDic();  ///< Also resets every word.
    void setUpButtonsDic() const;

    // Words, by word id: 1 once answered right.
    void setWordStatus(int _i);
    int getWordStatus(int _i) const;
    void resetWordStatus();

    // Words, by word id: 1 once shown.
    void setWordVisStatus(int _i);
    int getWordVisStatus(int _i) const;
    void resetWordVisStatus();

    void clearAll();  ///< Deletes every key, the settings too.
    void setup() {}
};

}  // namespace bublina
