/*
 * Builds the trainer screen and hands its widgets to DictManager, its audio source to dictData and
 * its animator to Data. The buttons hold no logic: a press goes to DictManager, or to dictData for
 * the sound, and the result comes back through the widgets stored here. These references must
 * therefore be set before a lesson is opened.
 */
#include "scene/screen.h"
#include "trainer/dict_manager.h"
#include "words/dict_data.h"

namespace bublina {

void addTrainerScreen(Scene& scene) {
    const Screen screen(scene, "trainer", WINDOW::DICTIONARY);
    DictManager& trainer = DictManager::In();
    dictData& words = dictData::In();
    Data& data = Data::In();

    const Animator::States states = {
        {"SlideRight_PlayScreenDict", kComesIn},
        {"SlideRightOut_PlayScreenDict", kGoesAway},
    };
    data.animatorDict = screen.panel(Place::Right, states);
    data.butnDictBack = screen.backButton().object();
    words.aus = screen.object("audio").add<AudioSource>();

    trainer.txNadpis = screen.label("heading");
    trainer.progresStatus = screen.label("counter");
    trainer.progressBar = screen.progressBar("progress");
    trainer.txCze = screen.label("prompt");
    trainer.txEng = screen.label("answer/label");
    // The field is built on the label from the line above, so `txEng` has to be set first.
    trainer.txEng2 = screen.control<InputField>("answer", u"Napište anglicky", *trainer.txEng);
    trainer.txFonetic = screen.label("transcription");
    trainer.odpovedOK = screen.label("right", u"Správně!").object();
    trainer.odpovedKO = screen.label("wrong", u"Chyba. Správně je:").object();
    trainer.odpovedOK2 = screen.label("known", u"Tohle už umíte").object();
    // Objects and not buttons are kept here, because `setInitBtn` and `setFinBtn` show and hide
    // them. The Button components are added to the same paths below.
    trainer.btnKontrola = screen.object("check");
    trainer.btnHelp = screen.object("help");
    trainer.btnNext = screen.object("next");
    trainer.reproduktor = screen.object("listen");

    // A flag other than 0 makes `porovnat` judge the answer. KeyboardDict passes the 0.
    screen.button("check", u"Zkontrolovat").onPress([&] { trainer.kontrola(1); });
    screen.button("help", u"Nevím").onPress([&] { trainer.help(); });
    screen.button("next", u"Další slovo").onPress([&] { trainer.nextWord(); });
    screen.button("listen", u"Přehrát výslovnost").onPress([&] { words.playCorrect(); });
    screen.button("arrowPrevious", u"Předchozí slovo").onPress([&] { trainer.sipkaPrev(); });
    screen.button("arrowNext", u"Následující slovo").onPress([&] { trainer.sipkaNext(); });

    // Through the buttons, so that Enter never checks a word twice and acts on no other screen.
    scene.onKey(Key::Enter, [&] {
        // While a word waits for its answer, the check button is shown and Enter checks it.
        // `setFinBtn` then hides that button, so the next Enter presses `btnNext` and moves on.
        const auto& shown = trainer.btnKontrola->isShown() ? trainer.btnKontrola : trainer.btnNext;
        shown->find<Button>()->press();
    });
}

}  // namespace bublina
