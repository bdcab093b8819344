/*
 * Checks that settings and progress survive a restart and agree wherever they show. The tests
 * press named objects or write straight into the preferences, then compare the screen with the
 * state in Save, Data and AppManager. The fixture has the app running before a test body begins,
 * so a further launch() stands for a restart.
 */
#include "support/course.h"

namespace bublina {
namespace {

class StartUp : public Course {
protected:
    /// The caption that a switch shows as chosen.
    String reads(const std::string& name) {
        // Exactly one caption may be visible, and the enabled image must be on the matching side,
        // right for true and left for false.
        const bool on = shown(name + "/true");
        EXPECT_NE(shown(name + "/false"), on);
        EXPECT_EQ(object(name + "/right").find<Image>()->enabled, on);
        EXPECT_NE(object(name + "/left").find<Image>()->enabled, on);
        return text(name + (on ? "/true" : "/false"));
    }
    void expectSettings(StringView language, StringView mode) {
        EXPECT_EQ(reads("player/language"), language);
        EXPECT_EQ(reads("settings/language"), language);
        EXPECT_EQ(reads("player/mode"), mode);
        EXPECT_EQ(Data::In().tx1->enabled, language == u"Česky");
        EXPECT_EQ(Data::In().tx2B->enabled, language == u"Anglicky");
        EXPECT_EQ(AppManager::In().appSets == SETS::PAUSE, mode == u"Po větách");
    }
};

TEST_F(StartUp, SettingsTakeEffectAtOnceAndSurviveARestart) {
    expectSettings(u"Anglicky", u"Plynule");
    openConversation(3);
    press("player/language");
    press("player/mode");
    expectSettings(u"Česky", u"Po větách");

    launch();
    expectSettings(u"Česky", u"Po větách");
    goToChoice();
    press("choice/settings");
    press("settings/language");
    expectSettings(u"Anglicky", u"Po větách");
}

TEST_F(StartUp, RestoresProgressFromTheKeysOfEarlierRuns) {
    // A bare number keys a conversation, "d" a dictionary lesson. The word id 3249 is above
    // kWordCount, 3235, so ids are not positions in the word table.
    const std::pair<const char*, int> stored[] = {
        {"0", 2},
        {"35", 1},
        {"7", 9},
        {"d93", 2},
        {"word3249", 1},
        {"Visword1", 1},
        {"valSavedLang", 1},
        {"valPauzaAlways", 1},
    };
    for (const auto& [key, number] : stored) preferences->set(key, number);
    launch();

    EXPECT_EQ(look("conversations/0"), MARKED);
    EXPECT_EQ(look("conversations/35"), PLAYED);
    EXPECT_EQ(look("conversations/7"), NORMAL) << "an unknown status changes no look";
    EXPECT_EQ(look("dictionary/93"), MARKED);
    EXPECT_EQ(Save::In().getWordStatus(3249), 1);
    EXPECT_EQ(Save::In().getWordVisStatus(1), 1);
    expectSettings(u"Česky", u"Po větách");
}

TEST_F(StartUp, StartingALessonKeepsWhatAnotherCopyHasFinished) {
    // This temporary store is gone by the end of the statement, leaving MARKED in the file while
    // the app runs. Opening the lesson must not lower it to PLAYED.
    SqlitePreferences(progressFile, log).set("4", MARKED);
    openConversation(4);
    EXPECT_EQ(look("conversations/4"), MARKED);
    EXPECT_EQ(Save::In().getBtnStatus(4), MARKED);
}

}  // namespace
}  // namespace bublina
