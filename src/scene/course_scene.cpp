/*
 * Puts the whole scene together: first the managers, then the lesson data, the sprites and the
 * sound banner, and last the screens with their controls. Later steps reach the managers through
 * In() or manager(), so these must already exist. The options decide where the lesson texts come
 * from and whether a started lesson is exported.
 */
#include "scene/course_scene.h"

#include "core/helper.h"
#include "core/save.h"
#include "lessons/export_data.h"
#include "lessons/lesson_tables.h"
#include "navigation/animation_manager.h"
#include "navigation/back_button.h"
#include "navigation/sleeper.h"
#include "player/sound.h"
#include "player/title.h"
#include "scene/screen.h"
#include "trainer/curr_dict_data.h"
#include "trainer/dict_manager.h"
#include "trainer/keyboard_dict.h"
#include "words/dict_data.h"

namespace bublina {
namespace {

/// Update steps run in this order.
void addManagers(SceneObject& managers) {
    managers.add<Data>();
    managers.add<Save>();
    managers.add<Helper>();
    managers.add<AppManager>();
    managers.add<BackButton>();
    managers.add<Sound>();  // Before Title, which then sees this frame's position.
    managers.add<Title>();
    managers.add<ExportData>();
    managers.add<animationManager>();
    managers.add<UIManager>();
    managers.add<Sleeper>();
    managers.add<dictData>();
    managers.add<currDictData>();
    managers.add<DictManager>();
    managers.add<KeyboardDict>();
    managers.add<DTManager>();
}

// Fills the tables that startTrack() indexes by lesson, after copying the author's switches to
// AppManager.
void addLessons(Scene& scene, const SceneOptions& options) {
    SceneObject& loader = scene.object("lessons");
    loader.add<DoParse>();
    addLessonTables(loader);

    AppManager& app = AppManager::In();
    // The two sources exclude each other: asking for script files turns the new parsing method
    // off.
    app.newParsingMethod = !options.readScripts;
    app.doExport = options.exportLessons;
    app.debugData = options.debugData;

    Data& data = Data::In();
    // Two objects, because each holds the Reader of one language and a new Reader replaces the old
    // one on its host.
    data.rederGO1 = scene.object("lessons/czechReader");
    data.rederGO2 = scene.object("lessons/englishReader");
    data.audioList = Array<Ref<AudioClip>>(kLessonCount);
    data.txFileCZ = data.txFileENG = Array<Ref<TextResource>>(kLessonCount);
    loadBubbles({});  // A missing script leaves the arrays as they are, so they must exist.

    Resources& resources = ports().resources;
    for (int n = 0; n < kLessonCount; ++n) {
        data.audioList[n] = resources.lessonRecording(n);
        // Recordings are needed with either source, script files only with this one. Without it
        // the script entries stay unset, and hasBothScripts() relies on that.
        if (!options.readScripts) continue;
        // File names count from 0, unlike the captions: the lesson captioned 1 reads "0.cz.txt"
        // and "0.en.txt".
        data.txFileCZ[n] = resources.namedText(toText(n) + u".cz.txt");
        data.txFileENG[n] = resources.namedText(toText(n) + u".en.txt");
    }
}

void addLessonLooks(SceneObject& sprites) {
    Data& data = Data::In();
    // markStarted() recognises an untouched lesson by this very name, so the sprite must be
    // created with the same constant.
    data.normalButton = sprites.add<Sprite>(kNotStartedSprite);
    data.playeddButton = sprites.add<Sprite>("started");
    data.markedButton = sprites.add<Sprite>("finished");
}

void addSoundBanner(SceneObject& banner) {
    const Animator::States states = {
        {"SoundNotificationDown", {Place::Above, Place::InView}},
        {"SoundNotificationUp", {Place::InView, Place::Above}},
    };
    // Hidden from the start, and the animator below also begins above the view, so the banner
    // stays out of sight until it is called for.
    banner.hide();
    banner.add<Label>(u"Zapněte si zvuk, ať slyšíte výslovnost.");
    Data::In().SoundNotif = banner;
    Data::In().animatorSoundNotif = banner.add<Animator>(Place::Above, states);
}

}  // namespace

void buildCourseScene(Scene& scene, const SceneOptions& options) {
    // Must stay first: addLessons() already uses Data and AppManager.
    addManagers(scene.object(kManagers));
    addLessons(scene, options);
    addLessonLooks(scene.object("sprites"));
    addSoundBanner(scene.object("banner"));

    addStartScreen(scene);
    addChoiceScreen(scene);
    addConversationList(scene);
    addPlayerScreen(scene);
    addDictionaryList(scene);
    addTrainerScreen(scene);
    addSettingsScreen(scene);
    addEraseScreen(scene);

    scene.onKey(Key::Escape, [&scene] {
        // On Android, BackButton watches this key itself.
        if (!ports().device.isAndroid()) manager<BackButton>(scene).backPressed();
    });
}

}  // namespace bublina
