// All of the course, through its controls, at 60 frames a second and with the recordings' real
// lengths.

#include "host/file_resources.h"
#include "player/title.h"
#include "support/course.h"
#include "words/word_table.h"

namespace bublina {
namespace {

class WholeCourse : public Course {
protected:
    // Gives the fake clips the lengths of the real recordings. The program is already launched by
    // now, but FakeAudio asks for a length when a stream starts, so lessons opened later use the
    // new values. The dummy driver has to be set before the mixer is created.
    WholeCourse() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const SdlAudio mixer(log);
        FileResources files(kSourceFolder / "assets/recordings", {});
        for (int n = 0; FakeClip & clip : resources.lessons) {
            clip.seconds = files.lessonRecording(n++)->lengthSeconds();
        }
    }

    // Cuts the table at the first bubble that does not start before the closing entry. With starts
    // of 0, 4, 9 and 9 seconds, the first two remain.
    static std::span<const Bubble> spokenBubbles(int n) {
        const auto bubbles = kBuiltInLessons[n];
        const auto isSpoken = [&](const Bubble& b) {
            return b.startSeconds < bubbles.back().startSeconds;
        };
        return {bubbles.begin(), std::ranges::find_if_not(bubbles, isSpoken)};
    }

    bool isTypedOut(const Bubble& bubble) const {
        const std::string speaker = bubble.speaker == kVavor ? "player/vavor" : "player/doredavo";
        // Both languages are typed at once, so both labels of the speaker must match, whichever
        // one is visible.
        return text(speaker + "/czech") == bubble.czech &&
               text(speaker + "/english") == bubble.english;
    }

    void expectEvery(const std::string& list, int count, BUTTONSTATUS status) const {
        for (int i = 0; i < count; ++i) EXPECT_EQ(look(list + std::to_string(i)), status) << i;
    }

    void expectNothingLeftAfterAnErase() {
        erase();
        // The new launch reads the file again, so marks cleared only in memory would come back and
        // be noticed.
        launch();
        expectEvery("conversations/", kLessonCount, NORMAL);
        expectEvery("dictionary/", kRowCount, NORMAL);
        sqlite::Connection file(progressFile, SQLITE_OPEN_READONLY);
        // Rows may remain after an erase as long as their value is 0.
        EXPECT_FALSE(file.prepare("SELECT * FROM preferences WHERE value != 0").step());
    }
};

TEST_F(WholeCourse, PlaysThroughInTheContinualMode) {
    const Title& title = Title::In();
    openConversation(0);
    for (int n = 0; n < kLessonCount; ++n) {
        const auto bubbles = spokenBubbles(n);
        std::vector<bool> typedOut;
        passUntil([&] {
            // Checked first, because once the lesson has changed the counter no longer belongs to
            // these bubbles.
            if (lesson() != n) return true;
            if (title.mainCounter > std::ssize(typedOut)) {
                const double late = *audio.position - bubbles[typedOut.size()].startSeconds;
                // Half a frame, give or take half a frame, means from 0 to 1/60 of a second late:
                // a bubble may not come early, nor miss the first frame after its start.
                EXPECT_NEAR(late, kFrameSeconds / 2, kFrameSeconds / 2 + 1e-5) << "lesson " << n;
                typedOut.push_back(false);
            }
            for (std::size_t k = 0; k < typedOut.size(); ++k) {
                // Once set, an entry stays set, because the speaker's next bubble overwrites the
                // same labels.
                if (!typedOut[k]) typedOut[k] = isTypedOut(bubbles[k]);
            }
            return false;
        });
        EXPECT_EQ(typedOut, std::vector(bubbles.size(), true)) << "lesson " << n;
        ASSERT_EQ(lesson(), (n + 1) % kLessonCount);
    }
    launch();
    expectEvery("conversations/", kLessonCount, MARKED);
    expectNothingLeftAfterAnErase();
}

TEST_F(WholeCourse, StepsThroughInThePauseMode) {
    openConversation(0);
    press("player/mode");
    for (int n = 0; n < kLessonCount; ++n) {
        for (const Bubble& bubble : spokenBubbles(n)) {
            ASSERT_EQ(lesson(), n);
            passUntil([this] { return !audio.isSounding(); });
            pass(0.5);
            ASSERT_TRUE(isTypedOut(bubble)) << toUtf8(bubble.english);
            ASSERT_TRUE(shown("player/hint"));
            // After the last bubble this press opens the next lesson, which the check at the top
            // of the loop then confirms.
            press("player/next");
        }
    }
    EXPECT_EQ(lesson(), 0);
    launch();
    expectEvery("conversations/", kLessonCount, MARKED);
    expectNothingLeftAfterAnErase();
}

TEST_F(WholeCourse, TakesTheRightAnswerToEveryPrompt) {
    for (int k = 0; const WordRow& row : kWordRows) {
        // The row's bounds are positions in the whole table, with the end left out: first 10 and
        // end 18 give records 10 to 17.
        const auto words = std::span(kWordRecords).first(row.end).subspan(row.first);
        openRow(k++);
        for (std::size_t i = 0; i < words.size(); ++i) {
            // The word is looked up by its prompt, so the trainer may ask in whatever order it
            // likes. Should it repeat one and skip another, the status check after the relaunch
            // would find the one left out.
            const auto word = std::ranges::find(words, text("trainer/prompt"), &WordRecord::czech);
            ASSERT_NE(word, words.end());
            type(word->english);
            press("trainer/check");
            ASSERT_TRUE(shown("trainer/right")) << toUtf8(word->english);
            ASSERT_EQ(audio.oneShots.back(), word->recording);
            press("trainer/next");
        }
    }
    launch();
    for (const WordRecord& word : kWordRecords) ASSERT_EQ(Save::In().getWordStatus(word.id), 1);
    expectEvery("dictionary/", kRowCount, MARKED);
    expectNothingLeftAfterAnErase();
}

}  // namespace
}  // namespace bublina
