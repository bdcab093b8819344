/*
 * Drives the real program for the tests: it launches it, turns its clock and operates its
 * controls. Input goes to the runtime and is followed by a frame; longer trips between screens are
 * built from those single steps. The runtime refers to the preferences and the fakes held by the
 * Learner, so they must outlive it. Waiting is measured in simulated time, and a wait or press
 * that cannot succeed throws.
 */
#include "support/course.h"

#include <cmath>

#include "core/helper.h"
#include "host/qt_culture.h"
#include "words/dict_data.h"

namespace bublina {

String FakeCulture::toLower(StringView text) const {
    return QtCulture().toLower(text);
}

void Learner::launch(SceneOptions options) {
    shutDown();
    // These flags are static and outlive the runtime, so they are set here as a new process would
    // find them.
    Helper::firstRun1 = Helper::firstRun2 = true;
    preferences.emplace(progressFile, log);
    runtime.emplace(Ports{*preferences, audio, resources, device, culture, random, log},
                    [options](Scene& scene) { buildCourseScene(scene, options); });
}

void Learner::shutDown() {
    // The runtime goes first, since it holds a reference to the preferences.
    runtime.reset();
    preferences.reset();
}

void Learner::frame(double seconds) {
    // The sound moves first, so the program sees the position that belongs to the end of this
    // frame.
    audio.advance(seconds);
    runtime->runFrame(seconds);
}

void Learner::pass(double seconds) {
    // Rounds to whole frames: 0.1 seconds makes 6, and less than half a frame makes none.
    for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) frame();
}

void Learner::passUntil(const std::function<bool()>& done) {
    constexpr double kLongerThanAnyLesson = 100;
    // The condition is tested before the first frame, so one that already holds costs no time.
    for (double waited = 0; !done(); waited += kFrameSeconds) {
        if (waited > kLongerThanAnyLesson) throw std::runtime_error("waited in vain");
        frame();
    }
}

void Learner::press(const std::string& button) {
    if (!usable(button)) throw std::runtime_error(button + " cannot be pressed");
    runtime->press(button);
    frame();
}

void Learner::type(StringView answer) {
    runtime->edit("trainer/answer", String(answer));
    frame();
}

void Learner::key(Key key) {
    runtime->sendKey(key);
    frame();
}

void Learner::goToChoice() {
    // On the start screen Escape would quit, so that screen is left by its button; from the others
    // Escape leads back, one frame for each try.
    if (window() == WINDOW::START) press("start/begin");
    passUntil([this] {
        if (window() != WINDOW::CHOOSE) key(Key::Escape);
        return window() == WINDOW::CHOOSE;
    });
}

void Learner::openConversation(int lesson) {
    goToChoice();
    press("choice/conversations");
    press("conversations/" + std::to_string(lesson));
}

void Learner::openRow(int row) {
    goToChoice();
    press("choice/dictionary");
    press("dictionary/" + std::to_string(row));
}

void Learner::erase() {
    goToChoice();
    for (const char* button : {"choice/settings", "settings/erase", "erase/confirm"}) press(button);
    passUntil([] { return window() == WINDOW::START; });
}

BUTTONSTATUS Learner::look(const std::string& lessonButton) const {
    const std::string& sprite = object(lessonButton).find<Image>()->sprite->name;
    // Any sprite other than these two counts as NORMAL.
    return sprite == "finished" ? MARKED : sprite == "started" ? PLAYED : NORMAL;
}

Label& Learner::bubbleLabel(const Bubble& bubble) const {
    const std::string speaker = bubble.speaker == kVavor ? "player/vavor" : "player/doredavo";
    Label& czech = *object(speaker + "/czech").find<Label>();
    return czech.enabled ? czech : *object(speaker + "/english").find<Label>();
}

String Learner::askedWord() {
    return String(dictData::In().getCorrectENG());
}

// Number 1, speaker "A", start "0" and lines "x" give "1->A->-->0->0", "...TextStart->", "x" and
// "...->TextEnd" on four lines. The closing line break lets several bubbles be strung together.
std::string scriptBubble(int number, const std::string& speaker, const std::string& start,
                         const std::string& lines) {
    return std::to_string(number) + "->" + speaker + "->-->" + start + "->0\n...TextStart->\n" +
           lines + "\n...->TextEnd\n";
}

}  // namespace bublina
