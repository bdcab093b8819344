/// The real scene and the real progress file, on a clock that the test turns by hand.
#pragma once

#include <gmock/gmock.h>

#include "core/app_manager.h"
#include "core/data.h"
#include "core/save.h"
#include "host/sqlite_preferences.h"
#include "platform/runtime.h"
#include "scene/course_scene.h"
#include "support/fakes.h"
#include "support/temp_folder.h"

namespace bublina {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline const std::filesystem::path kSourceFolder = BUBLINA_SOURCE_DIR;
inline constexpr double kFrameSeconds = 1.0 / 60;

/// Whatever fails here throws, which ends the test.
class Learner {
public:
    Learner() { launch(); }

    /// Ends the running program, if there is one, and starts it anew on the same progress file.
    void launch(SceneOptions options = {});
    void shutDown();

    void frame(double seconds = kFrameSeconds);
    void pass(double seconds);
    void passUntil(const std::function<bool()>& done);

    // Each of these takes one frame.
    void press(const std::string& button);  ///< It must be usable.
    void type(StringView answer);
    void key(Key key);

    // Each of these works from any screen.
    void goToChoice();
    void openConversation(int lesson);
    void openRow(int row);
    void erase();

    SceneObject& object(const std::string& name) const { return *runtime->scene().find(name); }
    bool shown(const std::string& name) const { return object(name).isShown(); }
    bool usable(const std::string& name) const { return object(name).find<Control>()->isUsable(); }
    String text(const std::string& name) const { return object(name).find<Label>()->text; }
    float value(const std::string& name) const { return object(name).find<Slider>()->value(); }
    Animator& panel(const std::string& name) const { return *object(name).find<Animator>(); }
    bool inView(const std::string& name) const { return panel(name).slide().to == Place::InView; }
    BUTTONSTATUS look(const std::string& lessonButton) const;

    /// The label of the bubble's speaker that the learner can see.
    Label& bubbleLabel(const Bubble& bubble) const;
    /// The English of the word that the trainer asks for.
    static String askedWord();

    static WINDOW window() { return AppManager::In().appWin; }
    static STATES state() { return AppManager::In().appState; }
    static int lesson() { return Data::In().currentTrack; }

    TempFolder folder;
    const std::filesystem::path progressFile = folder.path() / "progress.db";
    FakeLog log;
    FakeAudio audio;
    FakeResources resources;
    FakeDevice device;
    FakeCulture culture;
    Random random{1};
    std::optional<SqlitePreferences> preferences;
    std::optional<Runtime> runtime;
};

/// Fails on any logged error that the test has not taken.
class Course : public testing::Test, public Learner {
protected:
    void TearDown() override { EXPECT_THAT(log.errors, IsEmpty()); }
};

/// One bubble of a lesson script.
std::string scriptBubble(int number, const std::string& speaker, const std::string& start,
                         const std::string& lines);

}  // namespace bublina
