/*
 * Builds the list of word lessons from kWordRows, with a button, a word count and, where a new
 * course begins, a heading. Buttons and labels are stored by row, and that row number, not the
 * lesson number, is what a press passes to the trainer.
 */
#include "navigation/animation_manager.h"
#include "scene/lesson_titles.h"
#include "scene/screen.h"
#include "trainer/dict_manager.h"
#include "words/word_table.h"

namespace bublina {

void addDictionaryList(Scene& scene) {
    const Screen list(scene, "dictionary", WINDOW::BUTTONS2);
    auto& transitions = manager<animationManager>(scene);
    DictManager& trainer = DictManager::In();
    Data& data = Data::In();

    const Animator::States states = {
        {"SlideLeft_MenuDict", kComesIn},
        {"SlideLeftOut_MenuDict", kMakesWay},
        {"SlideLeft_MenuDict2", kComesBack},
        {"SlideRightOut_MenuDict", kGoesAway},
    };
    data.animatorMenu2 = list.panel(Place::Right, states);
    list.backButton();

    data.btnImageDCT = Array<Ref<Image>>(kRowCount);
    trainer.txBtns = Array<Ref<Label>>(kRowCount);
    for (int k = 0, course = 0; const WordRow& row : kWordRows) {
        // `k` is captured by value, since it moves on below; the captured references lead to
        // managers that outlast this function.
        data.btnImageDCT[k] = list.lessonButton(k, lessonCaption(row.lesson), [&, k] {
            transitions.animaceButtonMenu2();
            trainer.startDict(k);
        });
        trainer.txBtns[k] = data.btnImageDCT[k]->object().find<Label>();

        // Takes this row's number and then moves `k` on, so the lines below must use `name`.
        const auto name = std::to_string(k++);
        // `end` lies one past the last word: a row from 40 to 65 has 25 words.
        list.label(name + "/size", toText(row.end - row.first) + u" slov" +
                                       (isRepeatedLesson(row.lesson) ? u" znovu" : u""));
        // Compares with the previous row's course while storing this one. Courses 17, 17, 21 give
        // a heading at the first and third rows. Rows of one course must therefore stand together,
        // or its heading would appear twice.
        if (std::exchange(course, row.course) != row.course) {
            list.label(name + "/course", courseTitle(row.course));
        }
    }
}

}  // namespace bublina
