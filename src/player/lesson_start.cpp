// The road from a lesson button to a playing lesson.

#include "core/app_manager.h"
#include "core/data.h"
#include "core/helper.h"
#include "core/save.h"
#include "core/sound_banner.h"
#include "lessons/export_data.h"
#include "lessons/lesson_tables.h"
#include "lessons/reader.h"
#include "player/sound.h"
#include "player/tele_type.h"
#include "player/title.h"

namespace bublina {
namespace {

// Touches only a button that still has its first look, told by the sprite's name. A lesson started
// or finished earlier therefore keeps both its look and its saved status when it is played again.
void markStarted(int lesson) {
    const Data& data = Data::In();
    Image& button = *data.btnImage[lesson];
    if (button.sprite->name != kNotStartedSprite) return;

    // Another running copy may have finished the lesson since this button got its look.
    const bool finished = Save::In().getBtnStatus(lesson) == MARKED;
    button.sprite = finished ? data.markedButton : data.playeddButton;
    // Saving only for an unfinished lesson keeps a stored MARKED from dropping back to PLAYED.
    if (!finished) Save::In().setBtnStatus(lesson, PLAYED);
}

void showSpeakerNames() {
    const Data& data = Data::In();
    data.tx1->text = u"VAVOR";
    data.tx2->text = u"DOREDAVO";
    data.tx1B->text = u"VAVOR";
    data.tx2B->text = u"DOREDAVO";
}

// A Reader serves one start of a lesson: the one left on this host goes before a new one reads the
// current track.
void readScript(SceneObject& host, int language) {
    if (const auto used = host.find<Reader>()) used->destroy();
    host.add<Reader>().readTxAsset(Data::In().currentTrack, language);
}

bool hasBothScripts(int lesson) {
    return Data::In().txFileCZ[lesson] && Data::In().txFileENG[lesson];
}

/// The player needs arrays of one length, so it gets the bubbles that both scripts have.
void keepCommonBubbles(int lesson) {
    Data& data = Data::In();
    const int czech = data.bublina_text.length(), english = data.bublina_textB.length();
    if (czech != english && hasBothScripts(lesson)) {
        logError(u"The scripts of lesson " + toText(lesson) + u" differ: " + toText(czech) +
                 u" bubbles in Czech, " + toText(english) + u" in English");
    }
    // Start times and speakers are cut together with the Czech text. With 12 Czech and 10 English
    // bubbles these three shrink to 10 and the English text stays as it is; with 8 and 10 only the
    // English text shrinks, to 8.
    data.bublina_StartTime.truncate(english);
    data.bublina_who.truncate(english);
    data.bublina_text.truncate(english);
    data.bublina_textB.truncate(czech);
}

void exportLesson(int lesson) {
    // With the new parsing method the text does not come from these script files, so their absence
    // is no reason to refuse.
    if (!AppManager::In().newParsingMethod && !hasBothScripts(lesson)) {
        // The arrays still hold another lesson's text.
        return logError(u"Cannot export lesson " + toText(lesson) + u": a script is missing");
    }
    ExportData& exporter = ExportData::In();
    exporter.setupExport(lesson);
    exporter.addHeader();
    exporter.addContent();
    exporter.addFooter();
    exporter.closeFile();
}

}  // namespace

// Starts lesson `id`, counted from 0, from a button press or from a step to a neighbour. The order
// matters: currentTrack must be set before doParse() and Play(), which both read it, and the
// bubbles must be loaded before they are exported or trimmed. It all happens in one call, so Title
// sees the finished arrays at its next update.
void AppManager::startTrack(int id) {
    Data& data = Data::In();
    Stop();
    closeHelpScreen();
    markStarted(id);
    data.currentTrack = id;
    data.hetaderText->text = data.txFileBTN[id]->text;
    doParse();
    Play();
    doTitle();
    resetTypewriters();
    // startTitle() leaves this flag alone. If the pause mode had stopped the previous lesson,
    // Title would go on waiting and show no bubble of this one.
    Title::In().isPaused = false;
    // Must follow resetTypewriters(), which empties the labels.
    showSpeakerNames();
    if (doExport) exportLesson(id);
    keepCommonBubbles(id);  // After the export, which must not write a lesson that was cut short.
    showSoudInfo();
}

// Leaves trackIsPlaying as it is; only appState shows the stop.
void AppManager::Stop() {
    Sound::In().stopTrack();
}

void AppManager::doParse() {
    const Data& data = Data::In();
    if (newParsingMethod) {
        DoParse::In().setVals(data.currentTrack);
        if (debugData) logInfo(u"Stopa cislo:  " + toText(data.currentTrack));
    } else {
        // Each language needs a host of its own, since readScript() destroys the Reader it finds
        // there.
        readScript(*data.rederGO1, Reader::kCzech);
        readScript(*data.rederGO2, Reader::kEnglish);
    }
}

void AppManager::Play() {
    // A flag left by a finished lesson would make setPauzaAlways() skip to the next lesson when
    // the pause mode is switched off.
    isLAstPart = false;
    Sound::In().startPlayTrack(Data::In().currentTrack);
}

void AppManager::doTitle() {
    Title::In().startTitle();
}

void AppManager::showSoudInfo() {
    sound_banner::schedule(*this);
}

void AppManager::showSoudInfo2() {
    sound_banner::showOnce(*this, Helper::firstRun1);
}

void AppManager::hideSoudInfo() {
    sound_banner::hide(*this);
}

}  // namespace bublina
