/*
 * Builds the list of conversation lessons, with one button for each. Data keeps the buttons and
 * their labels under the lesson's index, and startTrack() uses both: the button for its look, the
 * label for the player's heading.
 */
#include "lessons/lesson_tables.h"
#include "navigation/animation_manager.h"
#include "scene/lesson_titles.h"
#include "scene/screen.h"

namespace bublina {

void addConversationList(Scene& scene) {
    const Screen list(scene, "conversations", WINDOW::BUTTONS);
    auto& transitions = manager<animationManager>(scene);
    Data& data = Data::In();

    const Animator::States states = {
        {"SlideLeft_Menu", kComesIn},
        {"SlideRight_Menu", kMakesWay},
        {"SlideLeft_Menu_End", kComesBack},
        {"SlideRight_Menu_End", kGoesAway},
    };
    data.animatorMenu = list.panel(Place::Right, states);
    list.backButton();

    data.btnImage = Array<Ref<Image>>(kLessonCount);
    data.txFileBTN = Array<Ref<Label>>(kLessonCount);
    for (int n = 0; n < kLessonCount; ++n) {
        // Captions count from 1 and tracks from 0: the button captioned 5 starts track 4. `n` is
        // captured by value because the loop goes on changing it.
        data.btnImage[n] = list.lessonButton(n, lessonCaption(n + 1), [&transitions, n] {
            transitions.animaceButtonMenu1();
            AppManager::In().startTrack(n);
        });
        data.txFileBTN[n] = data.btnImage[n]->object().find<Label>();
    }
}

}  // namespace bublina
