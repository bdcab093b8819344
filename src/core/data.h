/// The scene registry: the objects that components share, and the lesson that is loaded.
/// The scene fills it in; it has no behaviour and checks nothing.
///
/// Conversation lesson n is `btnImage[n]`, `txFileBTN[n]`, `audioList[n]`, `txFileCZ[n]` and
/// `txFileENG[n]`. Dictionary row k is `btnImageDCT[k]`.
#pragma once

#include "platform/audio_source.h"
#include "platform/singleton.h"
#include "platform/widgets.h"

namespace bublina {

class Pause;
class SwitchBtn;
class TeleType;

/// The values of `Data::bublina_who`.
inline constexpr int kVavor = 1;
inline constexpr int kDoredavo = 2;

class Data : public Singleton<Data> {
public:
    static constexpr auto kTypeName = "Data";

    bool pausaVzdy = false;        ///< "Always pause": the reading mode is PAUSE.
    float currentTrackLength = 0;  ///< Of the recording that plays, in seconds.
    bool trackIsPlaying = false;   ///< The end of the recording is awaited.
    int currentTrack = 0;          ///< The lesson that is loaded.

    Array<String> fileListCZ, fileListEng;         ///< Unused.
    Array<Ref<TextResource>> txFileCZ, txFileENG;  ///< Lesson scripts.
    Array<Ref<AudioClip>> audioList;               ///< Its length is the number of lessons.
    Array<Ref<Label>> txFileBTN;                   ///< Captions of the lesson buttons.
    Ref<AudioSource> aSource;                      ///< Plays the lesson.

    // The bubbles and their typewriters: 1 is Vavor's, 2 Doredavo's; plain is Czech, B English.
    Ref<Label> tx1, tx2, tx1B, tx2B;
    Ref<TeleType> tt1, tt2, tt1B, tt2B;

    // The loaded lesson, one entry for each bubble (bublina) in playing order. The last is the
    // blank closing bubble. The player reads the first start times and speakers and both texts;
    // only scripts fill the rest.
    Array<float> bublina_StartTime, bublina_EndTime;
    Array<int> bublina_who;
    Array<String> bublina_text;
    Array<float> bublina_StartTimeB, bublina_EndTimeB;
    Array<int> bublina_whoB;
    Array<String> bublina_textB;

    // The lesson buttons and their three looks: not started, finished, started.
    Array<Ref<Image>> btnImage, btnImageDCT;
    Ref<Sprite> normalButton, markedButton, playeddButton;

    Ref<SwitchBtn> btnLang1, btnLang2, btnPauseMode;
    Ref<Label> hetaderText;               ///< The player's header.
    Ref<SceneObject> rederGO1, rederGO2;  ///< Hold the readers of the Czech and English script.
    Ref<Slider> volumeSlider, trackStatusSlider1, trackStatusSlider2;

    Ref<Button> buttonSetting;
    Color btmMenuNormal, btmMenuPresed;  ///< Its colour with the settings closed and open.

    Ref<Animator> slideSceen;                   ///< Slides the player on a change of lesson.
    Ref<SceneObject> slideSceenGo, backButton;  ///< Unused.
    String linkToORVN, linkToORVN2;             ///< The two web addresses.

    Ref<Animator> animatorMenu;     ///< The conversation list.
    Ref<Animator> animatorNewMenu;  ///< The choice of conversations or dictionary.
    Ref<Animator> animatorStart;
    Ref<Animator> animatorSettings;
    Ref<Animator> animatorZvAndTit;  ///< Unused.
    Ref<Animator> animatorPlayScreen;
    Ref<Animator> animatorSlideScreen;  ///< Unused.
    Ref<Animator> animatorMenu2;        ///< The dictionary list.
    Ref<Animator> animatorDict;         ///< The trainer.
    Ref<Animator> animatorSoundNotif;
    Ref<Animator> animatorConfirmDelete;

    Ref<SceneObject> SoundNotif;  ///< The sound banner.
    Ref<SceneObject> helpWin;
    Ref<Pause> pause;
    Ref<SceneObject> butnDictBack;  ///< The trainer's back button.

    // The button that erases progress.
    Color enabledButtonColor;
    Ref<Image> resetButtonScript;
    Ref<Button> resetButtonButtonScript;
};

}  // namespace bublina
