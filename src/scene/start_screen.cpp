/*
 * Builds the opening screen, which rests in view until its button slides it to the left, plays the
 * menu's animation and switches the window.
 */
#include "scene/screen.h"

namespace bublina {

void addStartScreen(Scene& scene) {
    const Screen start(scene, "start", WINDOW::START);
    Data& data = Data::In();

    data.animatorStart =
        start.panel(Place::InView, {{"SlideLeft", kMakesWay}, {"SlideRight", kComesBack}});

    start.button("begin", u"Začít").onPress([&] {
        data.animatorStart->play("SlideLeft");
        data.animatorNewMenu->play("SlideLeft_NewMenu");
        AppManager::In().setWinCHOOSE();
    });
}

}  // namespace bublina
