/*
 * Plays the word trainer through the Course fixture: a test opens a row of words, types and
 * presses by object name, then compares what is shown, heard and stored. goTo steps to a wanted
 * word and answer tries it. launch stands for a restart, so a mark seen after it must have been
 * kept. Some tests go past the buttons to DictManager, dictData or answerMatches.
 */
#include "support/course.h"
#include "trainer/answer_check.h"
#include "trainer/curr_dict_data.h"
#include "trainer/dict_manager.h"
#include "trainer/keyboard_dict.h"
#include "words/dict_data.h"

namespace bublina {
namespace {

class Trainer : public Course {
protected:
    /// The markers and buttons that come and go.
    std::string showing() const {
        // Names come out in the order of the list below, so an expected string such as "right next
        // listen" must keep that order.
        std::string names;
        for (const std::string name :
             {"right", "wrong", "known", "check", "help", "next", "listen"}) {
            if (shown("trainer/" + name)) names += names.empty() ? name : " " + name;
        }
        return names;
    }
    // A row is shuffled when it opens, so the word is reached by stepping until it is asked.
    // `english` must be in kWordRecords and in the row its lesson leads to: the result of the
    // search is dereferenced as it is, and the loop has no other end.
    const WordRecord& goTo(StringView english) {
        const auto& word = *std::ranges::find(kWordRecords, english, &WordRecord::english);
        const auto row = std::ranges::find(kWordRows, word.lesson, &WordRow::lesson);
        openRow(static_cast<int>(row - kWordRows.begin()));
        while (askedWord() != english) press("trainer/arrowNext");
        return word;
    }
    bool answer(StringView typed) {
        type(typed);
        press("trainer/check");
        return shown("trainer/right");
    }
    String field() const { return DictManager::In().txEng2->text(); }
};

TEST_F(Trainer, ARightAnswerIsStoredUnderTheWordsIdAndMarkedNextTime) {
    const WordRecord& word = goTo(u"eight");
    EXPECT_EQ(text("trainer/heading"), u"3. Čísla a čas");
    EXPECT_EQ(text("trainer/prompt"), word.czech);
    EXPECT_EQ(showing(), "check help");

    answer(u"eight");
    EXPECT_EQ(showing(), "right next listen");
    EXPECT_EQ(text("trainer/transcription"), word.transcription);
    EXPECT_FALSE(usable("trainer/answer"));
    press("trainer/listen");
    // One play comes from the right answer itself, the second from the listen button.
    EXPECT_THAT(audio.oneShots, ElementsAre(u"eight", u"eight"));

    press("trainer/next");
    // Joined, the two are empty only if both are.
    EXPECT_EQ(field() + text("trainer/transcription"), u"");
    EXPECT_TRUE(usable("trainer/answer"));

    launch();
    EXPECT_EQ(preferences->get("word322"), 1);
    goTo(u"eight");
    EXPECT_EQ(showing(), "known check help");
    answer(u"nine");
    EXPECT_EQ(preferences->get("word322"), 1) << "a later mistake takes nothing away";
}

TEST_F(Trainer, AWrongAnswerAndHelpRevealTheWordAndStoreNoSuccess) {
    const WordRecord& word = goTo(u"pour");
    answer(u"spill");
    EXPECT_EQ(showing(), "wrong next listen");
    EXPECT_EQ(field(), u"pour");

    // Next and then back returns to the same word, so help is tried where a wrong answer was just
    // given. Both count as mistakes, which makes citacKO 2.
    press("trainer/next");
    press("trainer/arrowPrevious");
    press("trainer/help");
    EXPECT_EQ(showing(), "next listen");
    EXPECT_EQ(field(), u"pour");
    EXPECT_THAT(audio.oneShots, ElementsAre(u"poor2", u"poor2"));
    EXPECT_EQ(Save::In().getWordStatus(word.id), 0);
    EXPECT_EQ(dictData::In().citacKO, 2);
}

TEST_F(Trainer, ForgivesOnlyCaseAndDots) {
    const struct {
        StringView word, typed;
        bool right;
    } cases[] = {
        {u"café", u"CAFÉ", true},
        {u"café", u"cafe", false},
        {u"e.g.", u"eg", true},
        {u"beer", u"beer.", true},
        {u"beer", u"beers", false},
        {u"beer", u"beer ", false},
        {u"beer", u"bee", false},
        {u"beer", u"", false},
        {u"ice-hockey", u"ice hockey", false},
    };
    // "beer" comes up again after it was answered right, so a stored success must not sway a later
    // check.
    for (const auto& c : cases) {
        goTo(c.word);
        EXPECT_EQ(answer(c.typed), c.right) << toUtf8(c.typed);
    }
    EXPECT_TRUE(answerMatches(u"be\ters\r\n", u"beer")) << "one surplus unit is trimmed";
    // The emoji takes a surrogate pair in UTF-16, so trimming one unit still leaves a surplus.
    EXPECT_FALSE(answerMatches(u"beer\U0001F37A", u"beer")) << "this one is two units";
}

TEST_F(Trainer, EnterChecksOnceAndThenMovesOn) {
    openRow(8);
    // The first Enter checks the empty answer and counts it; the second moves from 1/14 to 2/14
    // without counting again.
    key(Key::Enter);
    key(Key::Enter);
    EXPECT_EQ(dictData::In().citac, 1);
    EXPECT_EQ(text("trainer/counter"), u"2/14");
    press("trainer/back");
    // The trainer has been left, so this Enter must not reach its check and citac stays at 1.
    key(Key::Enter);
    EXPECT_EQ(dictData::In().citac, 1);
}

TEST_F(Trainer, ARowOpensReadyForTypingThoughTheLastWasLeftChecked) {
    openRow(8);
    answer(u"no");
    openRow(9);
    // The last row was left with its answer checked, so this can succeed only if opening a row
    // unlocks the field and brings the check back.
    EXPECT_TRUE(answer(askedWord()));
}

TEST_F(Trainer, TheArrowsGoRoundBothEnds) {
    openRow(8);
    const std::pair<std::string, StringView> steps[] = {
        {"Previous", u"14/14"}, {"Previous", u"13/14"}, {"Next", u"14/14"},
        {"Next", u"1/14"},      {"Next", u"2/14"},      {"Previous", u"1/14"},
    };
    for (const auto& [arrow, counter] : steps) {
        press("trainer/arrow" + arrow);
        EXPECT_EQ(text("trainer/counter"), counter);
        // stof stops at the slash: "14/14" gives 14 and a progress of 13/14, while "1/14" gives 0.
        EXPECT_FLOAT_EQ(value("trainer/progress"), (std::stof(toUtf8(counter)) - 1) / 14);
    }
}

TEST_F(Trainer, ARowIsFinishedOnceEveryWordWasShownInAnyRun) {
    for (const int row : {0, 93}) {
        const std::string button = "dictionary/" + std::to_string(row);
        const std::size_t size = kWordRows[row].end - kWordRows[row].first;
        // Lives through the restart between the two runs: the first ends one word short, and the
        // second goes on until that word turns up, which may be at once.
        std::set<String> seen;
        for (const std::size_t goal : {size - 1, size}) {  // The second run need not see them all.
            launch();
            openRow(row);
            // The word on show is inserted before the size is compared, so the row must stay
            // unmarked right up to the step that shows the last missing word.
            for (seen.insert(askedWord()); seen.size() < goal; seen.insert(askedWord())) {
                ASSERT_EQ(look(button), NORMAL);
                press("trainer/arrowNext");
            }
        }
        EXPECT_EQ(look(button), MARKED);
        answer(askedWord());
        const int known = currDictData::In().id[dictData::In().currentLine];

        launch();
        EXPECT_EQ(look(button), MARKED);
        erase();
        EXPECT_EQ(look(button), NORMAL);
        EXPECT_EQ(Save::In().getWordStatus(known) + Save::In().getWordVisStatus(known), 0);
    }
}

TEST_F(Trainer, TheShuffleKeepsWordsWholeAndNeverLeavesTheLastOneLast) {
    const auto words = std::span(kWordRecords).subspan(kWordRows[8].first, 14);
    // Taken once, before the loop: setLekce must refill this same object for the rounds below to
    // see each new order.
    const currDictData& open = currDictData::In();
    std::set<int> openers;
    for (int round = 0; round < 300; ++round) {
        dictData::In().setLekce(8);
        for (const WordRecord& word : words) {
            const int at = int(std::ranges::find(open.id, word.id) - open.id.begin());
            // The arrays run in parallel, so a word is whole when one index gives its four fields.
            ASSERT_EQ(std::tie(open.ang[at], open.cesky[at], open.fonet[at], open.zvuk[at]),
                      std::tie(word.english, word.czech, word.transcription, word.recording));
        }
        ASSERT_NE(open.id[13], words.back().id);
        openers.insert(open.id[0]);
    }
    // If the 14 words are equally likely to come first, a given one misses that place in 300
    // rounds with a chance of (13/14)^300, about 2 in ten thousand million.
    EXPECT_EQ(openers.size(), words.size());
}

TEST_F(Trainer, AMissingRecordingIsOnlySilence) {
    resources.hasWords = false;
    openRow(0);
    answer(askedWord());
    EXPECT_EQ(showing(), "right next listen");
    EXPECT_THAT(audio.oneShots, IsEmpty());
}

TEST_F(Trainer, WithNoLessonOpenOperationsFailAndStoreNothing) {
    DictManager& trainer = DictManager::In();
    // Rows run from 0 to kRowCount - 1, and the numbers on either side must be refused.
    EXPECT_THROW(trainer.startDict(-1), PlatformError);
    EXPECT_THROW(trainer.startDict(kRowCount), PlatformError);
    EXPECT_THROW(trainer.kontrola(1), PlatformError);
    EXPECT_THROW(trainer.help(), PlatformError);
    EXPECT_THROW(trainer.nextWord(), PlatformError);
    EXPECT_THROW(trainer.prevWord(), PlatformError);
    EXPECT_THROW(dictData::In().playCorrect(), PlatformError);
    frame();
    // A second, read-only connection looks into the file itself, so the result does not rest on
    // what the running app remembers.
    sqlite::Connection file(progressFile, SQLITE_OPEN_READONLY);
    EXPECT_FALSE(file.prepare("SELECT * FROM preferences").step());
}

TEST_F(Trainer, ItsBannerIsItsOwnAndShowsOnce) {
    // A conversation runs first, so its banner must not use up the trainer's single showing.
    openConversation(0);
    pass(5);
    for (const bool first : {true, false}) {
        openRow(0);
        pass(1.4);
        EXPECT_EQ(shown("banner") && inView("banner"), first);
        pass(3);
        EXPECT_FALSE(inView("banner"));
    }
}

TEST_F(Trainer, ClosingTheKeyboardChecksNothing) {
    const KeyboardDict& watcher = KeyboardDict::In();
    device.android = true;
    goToChoice();
    // Leaves pressedBack set, which must be cleared again by the time a keyboard closes below.
    key(Key::Escape);
    EXPECT_TRUE(watcher.pressedBack);

    // Two rounds, so that a state left over from the first closing would show in the second.
    for (int closings = 0; closings < 2; ++closings) {
        openRow(0);
        device.keyboardShown = true;
        // This is the right word, so an unwanted check would turn "check help" into "right next
        // listen".
        type(askedWord());
        EXPECT_TRUE(watcher.lastStatus);
        device.keyboardShown = false;
        pass(0.2);
        EXPECT_FALSE(watcher.lastStatus || watcher.pressedBack);
        // This time the keyboard is up for a single frame before it closes, and that must not
        // count as an answer either.
        device.keyboardShown = true;
        frame();
        device.keyboardShown = false;
        pass(0.2);
        EXPECT_EQ(showing(), "check help");
    }
}

}  // namespace
}  // namespace bublina
