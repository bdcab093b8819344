/*
 * Builds the question asked before saved data is erased; of its two buttons, only the confirming
 * one calls resetSavedData().
 */
#include "scene/screen.h"

namespace bublina {

void addEraseScreen(Scene& scene) {
    const Screen erase(scene, "erase", WINDOW::CONFIRMDELETE);

    Data::In().animatorConfirmDelete = erase.panel(
        Place::Below, {{"EraseExplanation_Show", kRises}, {"EraseExplanation_Hide", kSinks}});

    erase.backButton("back", u"Ponechat");
    erase.button("confirm", u"Ano, smazat").onPress([] { AppManager::In().resetSavedData(); });
}

}  // namespace bublina
