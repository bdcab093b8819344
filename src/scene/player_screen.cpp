/*
 * Builds the player screen: a sliding panel with an audio source, four typed text labels, two
 * progress bars and the controls. The widgets are handed to Data and Pause, and the press handlers
 * call AppManager, Sound and Pause. Reach is narrowed in steps, from the screen's window to a
 * hidden pause panel and then to a playing track, so an open panel leaves few controls working.
 */
#include "player/pause.h"
#include "player/sound.h"
#include "player/tele_type.h"
#include "scene/screen.h"

namespace bublina {
namespace {

/// Shows its object while the pause mode waits for the learner.
class WaitingHint : public Behaviour {
    void update() override {
        // Polled on each update, so the hint follows the state without anyone having to notify it.
        const STATES state = AppManager::In().appState;
        object().setShown(state == STATES::TRACK_IS_PAUSED_BY_SET ||
                          state == STATES::TRACK_IS_FINISHED);
    }
};

void addStage(const Screen& player) {
    Data& data = Data::In();
    const auto addBubble = [&](const char* name, Ref<Label>& label, Ref<TeleType>& typewriter) {
        // The typewriter goes on the label's own object, and both are kept in Data through the
        // references passed in.
        label = player.label(name);
        label->color = kGray;
        typewriter = label->object().add<TeleType>();
    };
    addBubble("vavor/czech", data.tx1, data.tt1);
    addBubble("doredavo/czech", data.tx2, data.tt2);
    addBubble("vavor/english", data.tx1B, data.tt1B);
    addBubble("doredavo/english", data.tx2B, data.tt2B);

    // Both states end in view. They differ in the side the stage comes from.
    const Animator::States states = {
        {"slideScreen_right", kComesIn},
        {"slideScreen_left", kComesBack},
    };
    data.slideSceenGo = player.object("stage");
    data.slideSceen = data.slideSceenGo->add<Animator>(Place::InView, states);
    player.label("hint", u"Pokračujte šipkou").object().add<WaitingHint>();
}

void addControls(const Screen& player) {
    AppManager& app = AppManager::In();
    Sound& sound = Sound::In();
    Data& data = Data::In();

    // One object is at once the panel, its caption and the holder of Pause. `whileHidden` below
    // asks whether this same object is shown.
    SceneObject& panel = player.label("pausePanel", u"Pozastaveno").object();
    Pause& pause = panel.add<Pause>();
    pause.pausePanel = panel;
    // The button components are added to these same two paths further down.
    pause.pauseBtn = player.object("pause");
    pause.playBtn = player.object("play");
    data.pause = pause;

    // The open panel blocks all but back, play and the language.
    player.backButton();
    data.btnLang1 = player.languageSwitch();
    // Made from `player` and not from `running`, since it has to work while the panel is shown.
    // The captured references name components and singletons, not locals, so the handler does not
    // depend on this function's frame.
    player.button("play", u"Pokračovat").onPress([&] {
        pause.ContinueGame();
        app.Resume();
    });

    const Screen running = player.whileHidden(panel);
    running.button("previous", u"Předchozí").onPress([&] { app.playPrevTrack(); });
    running.button("next", u"Další").onPress([&] { app.playNextTrack(); });
    // Adds a third condition to the window and the hidden panel. It is a function, so it reads the
    // current state whenever it is asked.
    const Screen playing = running.when([&] { return app.appState == STATES::TRACK_IS_PLAYNG; });
    playing.button("pause", u"Pozastavit").onPress([&] {
        pause.PauseGame();  // First: it opens the panel only while the recording plays.
        sound.pauseTrackClickOnScreen();
    });

    data.volumeSlider = running.control<Slider>("volume", u"Hlasitost");
    // Set before the handler is attached, so this first value does not run `setVolume` through it.
    data.volumeSlider->setValue(1);
    data.volumeSlider->onMove([&] { app.setVolume(); });

    // On no other screen: switching the pause mode off would start a lesson that was left.
    data.btnPauseMode = running.settingSwitch(
        "mode", {.whole = u"Způsob čtení", .whenFalse = u"Plynule", .whenTrue = u"Po větách"},
        &AppManager::setPauzaAlways);
}

}  // namespace

void addPlayerScreen(Scene& scene) {
    const Screen player(scene, "player", WINDOW::CONVERSATION);
    Data& data = Data::In();

    data.animatorPlayScreen = player.panel(
        Place::Right, {{"SlideLeft_PlayScreen", kComesIn}, {"SlideRight_PlayScreen", kGoesAway}});
    data.aSource = player.object("audio").add<AudioSource>();
    data.hetaderText = player.label("header");
    data.trackStatusSlider1 = player.progressBar("progress");
    // This bar lies under the pause panel's path; the one above lies directly under the screen.
    data.trackStatusSlider2 = player.progressBar("pausePanel/progress");
    addStage(player);
    addControls(player);
}

}  // namespace bublina
