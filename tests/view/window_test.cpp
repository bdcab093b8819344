/*
 * Uses the app as a learner would, by mouse, touch, keyboard and screen reader, and compares
 * labels, music and stored progress with the built-in tables. A test walks a road of object names
 * to its screen, acts there and reads the outcome from visible items or from the app's singletons.
 * Texts of the tables go through asShown first, since labels hold real line breaks. Words come in
 * shuffled order, so the trainer tests go by askedWord or by the counter and not by fixed words.
 * inspect is called on new screens and leaves the window at its default size.
 */
#include <QAccessible>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTest>

#include "trainer/dict_manager.h"
#include "view/window_fixture.h"
#include "words/dict_data.h"

namespace bublina {
namespace {

// Shares of a switch's width, for click and for reading its colours.
constexpr double kLeftHalf = 0.25, kRightHalf = 0.75;
// Roads for Window::walk from the start screen to the first conversation and to the first row of
// words.
const QString kToPlayer = "start/begin choice/conversations conversations/0";
const QString kToTrainer = "start/begin choice/dictionary dictionary/0";

QString asShown(StringView text) {
    return QString::fromStdU16String(replaceAll(text, kLineBreak, u"\n"));
}

QString askedWord() {
    return asShown(dictData::In().getCorrectENG());
}

// The speaker decides which of the two bubbles holds the line, so a label is found from the table
// entry and the language.
QString labelOf(const Bubble& bubble, const char* language) {
    return QString(bubble.speaker == kVavor ? "player/vavor/" : "player/doredavo/") + language;
}

TEST_F(Window, AConversationIsHeardAndReadInBothModesAndLanguages) {
    const auto bubbles = kBuiltInLessons[1];
    // A line is typed out bit by bit, so the label is polled until it holds the whole text.
    const auto waitUntilTyped = [this](const QString& label, StringView line) {
        waitUntil([&] { return text(label) == asShown(line); }, asShown(line));
    };
    inspect("start");
    click("start/begin");
    inspect("choice");
    click("choice/conversations");
    click("conversations/1");
    EXPECT_EQ(text("banner"), "Zapněte si zvuk, ať slyšíte výslovnost.");
    waitUntilTyped(labelOf(bubbles[1], "english"), bubbles[1].english);

    click("player/pause");
    EXPECT_FALSE(Mix_PlayingMusic());
    inspect("pause");
    click("player/play");
    EXPECT_TRUE(Mix_PlayingMusic());
    click("player/volume");
    // A click in the middle of the slider means half volume, 64 of 128, with 2 to spare for
    // rounding to a pixel. The -1 asks for the volume without changing it.
    EXPECT_NEAR(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2, 2);

    click("player/previous");
    click("player/mode", kRightHalf);
    click("player/language", kRightHalf);
    // With the language switched, the Czech label takes the place of the English one.
    EXPECT_FALSE(find("player/vavor/english"));
    for (const Bubble& bubble : bubbles.first(3)) {
        // The hint shows that the conversation has stopped to wait for the learner, so the states
        // checked below hold still.
        item("player/hint");
        waitUntilTyped(labelOf(bubble, "czech"), bubble.czech);
        // `first` views the same storage as `bubbles`, so comparing addresses picks out the third
        // bubble, when the screen has the most text of this loop.
        if (&bubble == &bubbles[2]) inspect("player");
        EXPECT_LT(item("player/pause").opacity(), 1);
        // The first child of the bar is its filled part: at a value of 0.25 it must be a quarter
        // as wide as the bar, within one unit.
        EXPECT_NEAR(item("player/progress").childItems().front()->width(),
                    item("player/progress").width() * Data::In().trackStatusSlider1->value(), 1);
        click("player/next");
    }

    // The entry before the final one is the last that Next is expected to stop at.
    const Bubble& last = bubbles[bubbles.size() - 2];
    clickUntil("player/next",
               [&] { return Data::In().aSource->positionSeconds() >= last.startSeconds; });
    item("player/hint");
    // Going on from here must finish conversation 1 and begin conversation 2; both marks are
    // looked for after the restart.
    click("player/next");
    click("player/back");
    EXPECT_FALSE(Mix_PlayingMusic());

    launch();
    click("start/begin");
    click("choice/conversations");
    EXPECT_EQ(item("conversations/1").property("detail"), "hotovo");
    EXPECT_EQ(item("conversations/2").property("detail"), "rozpracováno");
    inspect("conversations");
}

TEST_F(Window, WordsAreLearntKeptAndErased) {
    walk(kToTrainer);
    inspect("trainer");
    // Kept as text, because the row is shuffled anew after the restart and the word will stand
    // elsewhere.
    const QString learnt = askedWord();
    const auto goToLearntWord = [&] {
        clickUntil("trainer/arrowNext", [&] { return askedWord() == learnt; });
    };
    // Upper case must be accepted as the right answer.
    type(learnt.toUpper());
    key(Qt::Key_Return);
    EXPECT_TRUE(find("trainer/right"));
    inspect("trainer-right");

    key(Qt::Key_Return);
    // Markup must stay as typed: a field that rendered it would lose the tags.
    type("<b>no</b>");
    EXPECT_EQ(text("trainer/answer"), "<b>no</b>");
    click("trainer/check");
    EXPECT_TRUE(find("trainer/wrong"));
    // A wrong answer is replaced by the right word in the same field.
    EXPECT_EQ(text("trainer/answer"), askedWord());
    inspect("trainer-wrong");

    click("trainer/next");
    EXPECT_EQ(focused(), "trainer/answer");
    click("trainer/help");
    EXPECT_EQ(text("trainer/transcription"), asShown(dictData::In().getCorrectFonet()));

    launch();
    walk(kToTrainer);
    goToLearntWord();
    EXPECT_TRUE(find("trainer/known"));
    key(Qt::Key_Escape);
    inspect("dictionary");
    click("dictionary/back");
    click("choice/settings");
    inspect("settings");
    click("settings/help");
    inspect("help");
    click("settings/closeHelp");
    click("settings/erase");
    inspect("erase");
    click("erase/confirm");

    walk(kToTrainer);
    // The word has to be found again, since its missing mark proves the erasing only while it is
    // the one asked.
    goToLearntWord();
    EXPECT_FALSE(find("trainer/known"));
    walk("trainer/back dictionary/back choice/back");
    // exec blocks, so the Escape that should quit is queued to run inside it. The second timer
    // ends a hung loop with a failure after 30 seconds. Both are tied to the window and go with
    // it, so neither can fire in a later test.
    QTimer::singleShot(0, &window(), [this] { key(Qt::Key_Escape); });
    QTimer::singleShot(30'000, &window(), [] { QCoreApplication::exit(EXIT_FAILURE); });
    EXPECT_EQ(QGuiApplication::exec(), EXIT_SUCCESS);
}

TEST_F(Window, TheSecondClickOfADoubleClickReachesOnlyWhatTookTheFirst) {
    // What the learner can see and has stored, in brief.
    const auto outcome = [this] {
        // The result holds the counter but not the word asked, which differs from launch to launch
        // and would make equal outcomes look different.
        QString result = QString("known %1, pause mode %2,")
                             .arg(Save::In().getWordStatus(1))
                             .arg(Save::In().getValPauzaAlways());
        for (const char* name : {"erase/confirm", "settings/close", "conversations/list",
                                 "player/play", "trainer/check", "trainer/next"}) {
            if (find(name)) result += QString(" ") + name;
        }
        return result + " " + asShown(DictManager::In().progresStatus->text);
    };
    // `presses` is how many single clicks the double click should amount to: 1 where the first
    // click changes the control or the screen, 2 for the arrow, which stays in place and takes
    // both.
    const struct {
        QString road, control;
        int presses;
        std::vector<int> gapsMs;
    } cases[] = {
        {"start/begin choice/settings", "settings/erase", 1, {70, 100, 130, 160}},
        {"start/begin", "choice/settings", 1, {130}},
        {"start/begin", "choice/conversations", 1, {130, 300}},
        {"start/begin choice/conversations", "conversations/10", 1, {300}},
        {kToPlayer, "player/pause", 1, {130}},
        {kToTrainer, "trainer/check", 1, {130}},
        {kToTrainer, "trainer/help", 1, {130}},
        {kToTrainer + " trainer/help", "trainer/next", 1, {130}},
        {kToTrainer, "trainer/arrowNext", 2, {0, 130}},
    };
    for (const auto& c : cases) {
        // Starts the app anew for each measurement, so that clicks of one gesture cannot affect
        // the next.
        const auto after = [&](const std::function<void()>& gesture) {
            launch();
            // Gives erasing something to take away: if the second click confirmed it, the outcome
            // would no longer tell of a known word.
            Save::In().setWordStatus(1);
            walk(c.road);
            gesture();
            return outcome();
        };
        // The outcome to match comes from separate clicks that settle in between. For the arrow,
        // the road is its name twice, and walk ignores the blank at the end.
        const QString meant = after([&] { walk((c.control + " ").repeated(c.presses)); });
        for (const int gapMs : c.gapsMs) {
            // 0.8 puts both clicks right of the middle. The point is worked out before the first,
            // so the second hits whatever has moved there.
            EXPECT_EQ(after([&] { doubleClick(pointOn(c.control, 0.8), gapMs); }), meant)
                << qPrintable(c.control) << " at " << gapMs << " ms";
        }
    }

    // The last case above left the counter at 3/84. Two taps on the arrow make it 5/84; of the two
    // on check, the first finds the empty answer wrong and the second must do nothing, or the word
    // would have moved on.
    doubleTap(pointOn("trainer/arrowNext", 0.5));
    doubleTap(pointOn("trainer/check", 0.5));
    EXPECT_EQ(text("trainer/counter"), "5/84");
    EXPECT_TRUE(find("trainer/wrong"));
}

TEST_F(Window, ASwitchShowsItsChoiceAndOnlyTheOtherHalfChangesIt) {
    const auto expectCzech = [this](bool czech) {
        EXPECT_EQ(find("player/vavor/czech") != nullptr, czech);
        // Colours are read from a picture of the switch, a quarter and three quarters across and 6
        // pixels below its top edge.
        const QImage look = window().grabWindow().copy(placeOf(item("player/language")).toRect());
        const auto lightness = [&](double x) { return qGray(look.pixel(x * look.width(), 6)); };
        EXPECT_EQ(lightness(kRightHalf) < lightness(kLeftHalf), czech) << "the dark half is chosen";
    };
    walk(kToPlayer + " player/pause");
    // The first click and the third fall on the half already chosen and must change nothing; the
    // second and the fourth switch over.
    for (const double half : {kLeftHalf, kRightHalf, kRightHalf, kLeftHalf}) {
        click("player/language", half);
        expectCzech(half == kRightHalf);
    }
    tabTo("player/language");
    // By keyboard there are no halves: Space changes to the other choice each time.
    for (const bool czech : {true, false}) {
        key(Qt::Key_Space);
        expectCzech(czech);
    }
}

TEST_F(Window, EnterPressesTheFocusedButtonAndAHeldKeyActsOnce) {
    for (const char* name : {"start/begin", "choice/dictionary", "dictionary/0", "trainer/help"}) {
        tabTo(name);
        // The press opens the next screen while the key stays down, so its repeats arrive there
        // and must not press what has the focus.
        hold(Qt::Key_Return);
    }
    // Help has been given, and the repeats have neither moved on nor checked.
    EXPECT_TRUE(find("trainer/next") && !find("trainer/wrong"));
    // One step to the second word. A repeat that acted would check the empty answer and take the
    // check button away.
    hold(Qt::Key_Return);
    EXPECT_EQ(text("trainer/counter"), "2/84");
    EXPECT_TRUE(find("trainer/check"));

    // Checks the empty answer, so the arrow is then used from a checked word. One Space leads to
    // 3/84 and a held one to 4/84, a single step in spite of its repeats.
    key(Qt::Key_Return);
    tabTo("trainer/arrowNext");
    key(Qt::Key_Space);
    hold(Qt::Key_Space);
    EXPECT_EQ(text("trainer/counter"), "4/84");
    EXPECT_EQ(focused(), "trainer/arrowNext");
    // A mouse click on the arrow sends the focus back to the field, whereas the keys left it on
    // the arrow.
    walk("trainer/arrowNext");
    EXPECT_EQ(focused(), "trainer/answer");
}

TEST_F(Window, ALetterRightBehindEnterBelongsToTheNewWord) {
    walk(kToTrainer + " trainer/help");
    // Both presses are delivered before the event loop runs again. If the field were emptied or
    // unlocked only in the next frame, the x would be lost or go to the old word.
    for (const auto& [code, letter] : {std::pair{Qt::Key_Return, "\r"}, {Qt::Key_X, "x"}}) {
        QKeyEvent press(QEvent::KeyPress, code, {}, letter);
        QCoreApplication::sendEvent(&window(), &press);  // Qt Test would run a frame in between.
    }
    settle();
    EXPECT_EQ(text("trainer/answer"), "x");
}

TEST_F(Window, AListFollowsTheKeysAsSoonAsItIsInFront) {
    walk("start/begin choice/conversations");
    // The first Down goes to row 0. A page is ten rows, from 1 to 11 and from 34 to 24, and End
    // reaches row 35.
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_Down, 0}, {Qt::Key_Down, 1},    {Qt::Key_PageDown, 11}, {Qt::Key_End, 35},
        {Qt::Key_Up, 34},  {Qt::Key_PageUp, 24}, {Qt::Key_Home, 0},
    };
    for (const auto& [code, row] : steps) {
        key(code);
        ASSERT_EQ(focused(), QString("conversations/%1").arg(row));
        // The focused row must lie wholly inside the list, so the list has to scroll along.
        EXPECT_TRUE(placeOf(item("conversations/list")).contains(placeOf(item(focused()))));
    }
    click("conversations/0");
    tabTo("player/back");
    key(Qt::Key_Return);
    // Back from conversation 0, the first Down must go on from that row to row 1 without a click
    // or Tab before it.
    key(Qt::Key_Down);
    EXPECT_EQ(focused(), "conversations/1");
}

TEST_F(Window, AScreenReaderWorksTheControls) {
    const auto act = [this](const QString& name, const QString& action) {
        // Acts through the accessible interface alone, with no mouse or key event, as assistive
        // tools do.
        QAccessible::queryAccessibleInterface(&item(name))->actionInterface()->doAction(action);
        settle();
    };
    for (const QString& name : (kToPlayer + " player/language").split(' ')) {
        act(name, QAccessibleActionInterface::pressAction());
    }
    EXPECT_TRUE(find("player/vavor/czech"));
    act("player/volume", QAccessibleActionInterface::decreaseAction());
    // Decreasing must bring the volume below its maximum.
    EXPECT_LT(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
}

TEST_F(Window, TabAndSpaceReachTheLastRow) {
    // The way to row 93 has to fit into the 100 steps that tabTo allows.
    for (const char* name : {"start/begin", "choice/dictionary", "dictionary/93"}) {
        tabTo(name);
        key(Qt::Key_Space);
    }
    EXPECT_EQ(text("trainer/counter"), "1/22");
}

TEST_F(Window, TheLongestTextsFitTheSmallestWindow) {
    window().resize(window().minimumSize());
    settle();
    walk(kToPlayer + " player/pause");
    // At full size: a label that had to shrink would change its letters in mid-typing.
    const QQuickItem& label = item("player/vavor/english");
    // Measured with the label's own font. For a text of several lines the width is that of the
    // widest line.
    const QFontMetricsF metrics(label.property("font").value<QFont>());
    for (const auto bubbles : kBuiltInLessons) {
        for (const Bubble& bubble : bubbles) {
            for (const QString& shown : {asShown(bubble.czech), asShown(bubble.english)}) {
                EXPECT_LE(metrics.size(0, shown).width(), label.width()) << qPrintable(shown);
            }
        }
    }
    // Set past the lesson tables, to try a text of three long lines that is then typed out like a
    // real one.
    Data::In().tx1B->text =
        u"Would you like some more wine <br>or a glass of mineral water <br>later?";
    waitUntil([&] { return text("player/vavor/english").endsWith("later?"); }, "the long bubble");
    inspect("longest-bubble");

    walk("player/back conversations/back choice/dictionary dictionary/0 trainer/help");
    // Finds the longest value of one field, counted in UTF-16 units. The three fields may come
    // from different words, so the screen below is fuller than a single word would make it.
    const auto longest = [](StringView WordRecord::*field) {
        const auto length = [=](const WordRecord& word) { return (word.*field).size(); };
        return std::ranges::max(kWordRecords, {}, length).*field;
    };
    DictManager::In().txCze->text = longest(&WordRecord::czech);
    DictManager::In().txFonetic->text = longest(&WordRecord::transcription);
    DictManager::In().txEng2->setText(longest(&WordRecord::english));
    waitUntil([&] { return text("trainer/prompt") == asShown(longest(&WordRecord::czech)); },
              "text");
    inspect("longest-word");

    // The hint is the prompt from its first bracket on: "to (kom, čem)" gives "(kom, čem)".
    // Without a bracket, find returns npos, which min cuts to the size; substr then gives an empty
    // text instead of throwing.
    const auto hintOf = [](const WordRecord& word) {
        return word.czech.substr(std::min(word.czech.find(u'('), word.czech.size()));
    };
    const WordRecord wordy =
        std::ranges::max(kWordRecords, {}, [&](const auto& word) { return hintOf(word).size(); });
    DictManager::In().txCze->text = wordy.czech;
    // The item's text must equal the hint exactly, so a label that holds the whole prompt does not
    // count.
    const auto isHint = [&](QQuickItem& i) { return i.property("text") == asShown(hintOf(wordy)); };
    waitUntil([&] { return !items(isHint).empty(); }, "hint on a line of its own");
    inspect("longest-hint");
}

}  // namespace
}  // namespace bublina
