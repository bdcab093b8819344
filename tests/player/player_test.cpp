/*
 * Plays lessons on the hand-turned clock and checks typing, sound, the controls and the passage
 * from one lesson to another. Player covers the mode in which a lesson runs on by itself,
 * PauseMode the one in which it stops before the next bubble. Both compare the screen with the
 * built-in lesson tables, through helpers that look at the current lesson, so their answers change
 * when the lesson does.
 */
#include "player/tele_type.h"
#include "player/title.h"
#include "support/course.h"

namespace bublina {
namespace {

class Player : public Course {
protected:
    static const Bubble& bubble(int index) { return kBuiltInLessons[lesson()][index]; }
    // The counter is one ahead of the index, so -1 means that no bubble has come up yet.
    static int onScreen() { return Title::In().mainCounter - 1; }
    static float position() { return Data::In().aSource->positionSeconds(); }
    // Leaves out the table's closing entry: with 10 entries the result is 8.
    static int lastSpoken() { return static_cast<int>(kBuiltInLessons[lesson()].size()) - 2; }

    void passUntilOnScreen(int index) {
        passUntil([=] { return onScreen() == index; });
    }
};

class PauseMode : public Player {
protected:
    PauseMode() {
        // The base class has already launched the program once. The setting is saved there, and
        // the second launch starts with it from the same progress file.
        Save::In().setValPauzaAlways(true);
        launch();
    }
    void passUntilSilent() {
        passUntil([this] { return !audio.isSounding(); });
    }
    // Waits for each bubble before pressing again, so that no press is lost or counted twice. It
    // only goes forward; with index 0 it merely waits for the first bubble.
    void skipTo(int index) {
        passUntilOnScreen(0);
        while (onScreen() < index) {
            const int next = onScreen() + 1;
            press("player/next");
            passUntilOnScreen(next);
        }
    }
};

TEST_F(Player, ALessonStartsWithItsTitleAndTheSpeakersNames) {
    openConversation(0);
    EXPECT_EQ(text("player/header"), u"1. Seznámení");
    EXPECT_EQ(text("player/vavor/english"), u"VAVOR");
    EXPECT_EQ(text("player/doredavo/czech"), u"DOREDAVO");
    EXPECT_TRUE(audio.isSounding());
    // A new launch shows that the mark was stored and not just painted on the button.
    launch();
    EXPECT_EQ(look("conversations/0"), PLAYED);
}

TEST_F(Player, TypesInBothLanguagesAndGraysTheListener) {
    openConversation(0);
    passUntilOnScreen(1);
    EXPECT_EQ(bubbleLabel(bubble(0)).text, bubble(0).english);
    EXPECT_EQ(bubbleLabel(bubble(0)).color, kGray);
    EXPECT_EQ(bubbleLabel(bubble(1)).text, bubble(1).english.substr(0, 1));
    EXPECT_EQ(bubbleLabel(bubble(1)).color, kBlack);
    EXPECT_FLOAT_EQ(value("player/progress"), position() / Data::In().currentTrackLength);

    press("player/language");
    EXPECT_EQ(bubbleLabel(bubble(0)).text, bubble(0).czech);
}

TEST_F(Player, TypingTakesItsShareOfTheTimeAndNeverShowsHalfABreak) {
    TeleType& typewriter = *Data::In().tt1;
    typewriter.textToShow = u"ab<br>cd";
    typewriter.timeToShow = 5;
    typewriter.startRoutine(typewriter.showText());
    // The checks fall at 0.5, 1.1, 1.7 and 2.3 seconds, with one more letter at each. The break
    // appears whole, together with the letter after it, and the typing ends well before the 5
    // seconds are up.
    for (const StringView typed : {u"a", u"ab", u"ab<br>c", u"ab<br>cd"}) {
        pass(0.5);
        EXPECT_EQ(Data::In().tx1->text, typed);
        pass(0.1);
    }
}

TEST_F(Player, ThePausePanelHoldsSoundAndTypingAndBlocksTheControls) {
    openConversation(0);
    passUntilOnScreen(1);
    press("player/pause");
    pass(0.5);
    // Text and position are noted half a second into the pause and compared after five more
    // seconds, so anything still running would show.
    const String typed = bubbleLabel(bubble(1)).text;
    const float pausedAt = position();
    pass(5);
    EXPECT_FALSE(audio.isSounding());
    EXPECT_EQ(bubbleLabel(bubble(1)).text, typed);
    for (const std::string name : {"next", "previous", "pause", "volume", "mode"}) {
        EXPECT_FALSE(usable("player/" + name)) << name;
    }
    press("player/language");
    EXPECT_EQ(bubbleLabel(bubble(0)).text, bubble(0).czech);

    press("player/play");
    EXPECT_FALSE(shown("player/pausePanel"));
    // Exact equality works because frame() advances the audio before the runtime runs: the stream
    // restarted by this press has not moved yet.
    EXPECT_EQ(audio.position, pausedAt);
    passUntil([&] { return bubbleLabel(bubble(1)).text == bubble(1).czech; });
}

TEST_F(Player, BackFromThePausePanelLeavesTheNextLessonTyping) {
    openConversation(0);
    press("player/pause");
    press("player/back");
    EXPECT_FALSE(audio.isSounding());
    press("conversations/1");
    EXPECT_FALSE(shown("player/pausePanel"));
    passUntil([&] { return bubbleLabel(bubble(0)).text == bubble(0).english; });
}

TEST_F(Player, TheVolumeHoldsForTheNextLesson) {
    openConversation(0);
    runtime->move("player/volume", 0.25f);
    frame();
    EXPECT_EQ(audio.volume, 0.25f);
    press("player/next");
    EXPECT_EQ(audio.volume, 0.25f);
}

TEST_F(Player, PreviousRestartsAndADoublePressGoesBackRoundTheEnd) {
    openConversation(0);
    // Presses 2.1 seconds apart restart the lesson both times. The next comes after 1.9 seconds
    // and counts as a double press, which leads from lesson 0 round to lesson 35.
    for (int slowPresses = 0; slowPresses < 2; ++slowPresses) {
        pass(2.1);
        press("player/previous");
        EXPECT_EQ(lesson(), 0);
        EXPECT_EQ(position(), 0);
    }
    pass(1.9);
    press("player/previous");
    EXPECT_EQ(lesson(), 35);
    EXPECT_EQ(panel("player/stage").state(), "slideScreen_left");

    press("player/next");
    EXPECT_EQ(lesson(), 0);
    EXPECT_EQ(panel("player/stage").state(), "slideScreen_right");
    // Leaving by a button does not finish a lesson: it stays PLAYED, whereas one heard to its end
    // becomes MARKED.
    EXPECT_EQ(look("conversations/35"), PLAYED);
}

TEST_F(Player, TheLessonThatFollowsByItselfWaitsForItsFirstBubble) {
    openConversation(35);
    passUntil([] { return lesson() == 0; });
    pass(0.9);
    EXPECT_EQ(onScreen(), -1);
    EXPECT_EQ(look("conversations/35"), MARKED);
}

TEST_F(Player, TheBannerShowsOnceARunEvenAcrossAReload) {
    openConversation(0);
    pass(1.2);
    EXPECT_FALSE(shown("banner"));
    pass(0.2);
    EXPECT_TRUE(shown("banner") && inView("banner"));
    pass(3);
    EXPECT_FALSE(inView("banner"));

    // Erasing returns to the start without a call to launch(), which would set the first-run flags
    // again, so the banner must stay away.
    erase();
    openConversation(1);
    pass(2);
    EXPECT_FALSE(shown("banner"));
}

TEST_F(PauseMode, WaitsBeforeEveryBubbleAndStepsBothWays) {
    openConversation(0);
    skipTo(3);
    passUntilSilent();
    pass(5);
    EXPECT_EQ(onScreen(), 3);
    // The sound has stopped where bubble 4 would begin, while bubble 3 is still on screen.
    EXPECT_NEAR(position(), bubble(4).startSeconds, 2 * kFrameSeconds);
    EXPECT_TRUE(shown("player/hint"));
    EXPECT_FALSE(usable("player/pause"));
    runtime->move("player/volume", 0.25f);

    // The first press repeats bubble 3, which has just been heard. The second comes 0.1 seconds
    // later and steps back to bubble 2. The volume moved during the silence must hold for the
    // restarted stream.
    for (const int index : {3, 2}) {
        press("player/previous");
        pass(0.1);
        EXPECT_EQ(onScreen(), index);
        EXPECT_NEAR(position(), bubble(index).startSeconds + 0.1, 2 * kFrameSeconds);
        EXPECT_TRUE(audio.isSounding());
        EXPECT_EQ(audio.volume, 0.25f);
    }
}

TEST_F(PauseMode, LeavingALessonThatWaitsDoesNotHoldUpTheNext) {
    openConversation(0);
    passUntilSilent();
    openConversation(1);
    // If the old lesson's wait still held things up, passUntil would give up after 100 seconds and
    // throw.
    passUntilOnScreen(0);
}

TEST_F(PauseMode, ADoublePressOnTheFirstBubbleGoesToThePreviousLesson) {
    openConversation(1);
    skipTo(0);
    press("player/previous");
    pass(0.1);
    press("player/previous");
    EXPECT_EQ(lesson(), 0);
}

TEST_F(PauseMode, NextLeavesALessonWhoseLastBubbleLiesPastTheEnd) {
    for (const int n : {8, 9}) {
        openConversation(n);
        // In these two lessons the bubble before lastSpoken() is the last that can be reached:
        // next opens the following lesson, and skipping further would wait in vain.
        skipTo(lastSpoken() - 1);
        press("player/next");
        EXPECT_EQ(lesson(), n + 1);
    }
}

TEST_F(PauseMode, SwitchingItOffAndOnInTheLastLineKeepsNextAlive) {
    openConversation(22);
    skipTo(lastSpoken());
    press("player/mode");
    press("player/mode");
    passUntilSilent();
    EXPECT_EQ(onScreen(), lastSpoken());
    press("player/next");
    EXPECT_EQ(lesson(), 23);
}

TEST_F(PauseMode, AReplayAfterTheEndIsHeardOutAndEndsAgain) {
    for (const int presses : {1, 2}) {
        launch();
        openConversation(22);
        // The first round ends with the mode switched off, and that choice is stored, so the
        // second round has to switch it on again.
        if (AppManager::In().appSets == SETS::CONTINUAL) press("player/mode");
        skipTo(lastSpoken());
        passUntilSilent();
        // One press replays the last line and two step back further. Either way, switching the
        // mode off must not leave the lesson at once; it has to play out first.
        for (int i = 0; i < presses; ++i) press("player/previous");
        press("player/mode");
        EXPECT_EQ(lesson(), 22);
        passUntil([] { return lesson() == 23; });
    }
}

TEST_F(PauseMode, SwitchingItOffAtTheEndGoesOn) {
    openConversation(22);
    skipTo(lastSpoken());
    passUntilSilent();
    press("player/mode");
    EXPECT_EQ(lesson(), 23);
}

}  // namespace
}  // namespace bublina
