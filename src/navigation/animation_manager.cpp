/*
 * Each method starts one animation on the list's animator and one on the lesson screen's, then has
 * AppManager set the matching window, conversation or dictionary.
 */
#include "navigation/animation_manager.h"

#include "core/app_manager.h"
#include "core/data.h"

namespace bublina {

void animationManager::animaceButtonMenu1() {
    Data::In().animatorMenu->play("SlideRight_Menu");
    Data::In().animatorPlayScreen->play("SlideLeft_PlayScreen");
    AppManager::In().setWinCONVERSATION();
}

void animationManager::animaceButtonMenu2() {
    Data::In().animatorMenu2->play("SlideLeftOut_MenuDict");
    Data::In().animatorDict->play("SlideRight_PlayScreenDict");
    AppManager::In().setWinDICTIONARY();
}

}  // namespace bublina
