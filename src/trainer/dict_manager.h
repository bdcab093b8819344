/// The trainer screen: its widgets and the operations behind its controls. It keeps no state
/// beyond what the widgets show.
#pragma once

#include "platform/singleton.h"
#include "platform/widgets.h"

namespace bublina {

class DictManager : public Singleton<DictManager> {
public:
    static constexpr auto kTypeName = "DictManager";

    Ref<SceneObject> btnKontrola;  ///< The check (kontrola) button.
    Ref<SceneObject> btnNext;
    Ref<SceneObject> btnHelp;
    Ref<Label> txCze;        ///< The Czech prompt.
    Ref<Label> txEng;        ///< The answer field's label. The check reads this, not the field.
    Ref<InputField> txEng2;  ///< The answer field.
    Ref<Label> txFonetic;    ///< The transcription.
    Ref<Slider> progressBar;
    Ref<SceneObject> reproduktor;  ///< The loudspeaker.
    Ref<SceneObject> odpovedOK;    ///< Marks an answer (odpověď) as right.
    Ref<SceneObject> odpovedOK2;   ///< Marks a word as known already.
    Ref<SceneObject> odpovedKO;    ///< Marks an answer as wrong.
    Ref<Label> progresStatus;      ///< The counter, such as "3/29".
    Ref<Label> txNadpis;           ///< The heading.
    Array<Ref<Label>> txBtns;      ///< Captions of the dictionary lesson buttons, by row.

    void startDict(int id);  ///< Opens a row and shows its first word.
    void kontrola(int nn);   ///< Checks the answer, unless `nn` is 0.
    void nextWord();
    void prevWord();
    void help();
    void setInitBtn();  ///< The look of a word that waits for its answer.
    void setFinBtn();   ///< The look after a check or help.

    // The arrows (šipka).
    void sipkaNext() { nextWord(); }
    void sipkaPrev() { prevWord(); }

private:
    void start() override;
    void showFollowingWord();
    void hideMarkers();
    void markIfKnown();
};

/// Has no behaviour.
class DTManager : public Singleton<DTManager> {
public:
    static constexpr auto kTypeName = "DTManager";

    void startLekce(int) {}
};

}  // namespace bublina
