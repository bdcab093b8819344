/*
 * Checks how lesson scripts become bubbles, and how the player copes with poor ones. Most tests
 * pass raw bytes to read(), which installs them as a script, restarts the app and runs a Reader
 * directly, then returns the Czech texts from Data. The others open a conversation and let time
 * pass. Scripts must be set before the lesson that uses them is read, and expected errors must be
 * taken from the log.
 */
#include "lessons/reader.h"

#include "support/course.h"

namespace bublina {
namespace {

using namespace std::string_literals;

class Scripts : public Course {
protected:
    /// Reads `bytes` as the Czech script of lesson 0, and returns the texts.
    std::vector<String> read(const std::string& bytes) {
        resources.setScripts(0, bytes, "");
        launch({.readScripts = true});
        Data::In().rederGO1->add<Reader>().readTxAsset(0, Reader::kCzech);
        // Copies the texts out, since the next script read replaces the arrays in Data.
        return {Data::In().bublina_text.begin(), Data::In().bublina_text.end()};
    }
};

std::string block(const std::string& lines) {
    return "...TextStart->\n" + lines + "\n...->TextEnd\n";
}

template <class Unit>
std::string withMark(std::basic_string<Unit> text, bool bigEndian) {
    std::string bytes;
    // U+FEFF goes in front as the byte order mark and is encoded like any other unit.
    for (const Unit unit : Unit{0xFEFF} + text) {
        for (std::size_t i = 0; i < sizeof unit; ++i) {
            // For 0xFEFF in two bytes, big-endian shifts by 8 and then 0, giving FE FF.
            // Little-endian shifts by 0 and then 8, giving FF FE.
            bytes += static_cast<char>(unit >> 8 * (bigEndian ? sizeof unit - 1 - i : i));
        }
    }
    return bytes;
}

TEST_F(Scripts, HeadersPlaceTheirBubblesInAnyOrderByTheCulture) {
    const std::string soundStart = std::string(57, '-') + "ZVUK START->";
    culture.format = {u",", u" "};
    // Bubble 2 stands first in the script, yet its number puts it second. The blank line and the
    // lone asterisk vanish from its text, the remark between the blocks is ignored, and the comma
    // is read as the decimal sign.
    EXPECT_THAT(read("2->Zurozede->" + soundStart + "12,5->14,25\n" + block("A\n\n*\nB") +
                     soundStart + "\na remark\n" + scriptBubble(1, "Vavor", "NaN", "C")),
                ElementsAre(u"C", u"A<br>B"));
    const Data& data = Data::In();
    EXPECT_THAT(std::vector(data.bublina_who.begin(), data.bublina_who.end()), ElementsAre(1, 2));
    // The start "NaN" must become 0 instead of a time that no comparison can handle.
    EXPECT_EQ(data.bublina_StartTime[0], 0);
    EXPECT_EQ(data.bublina_StartTime[1], 12.5f);
    EXPECT_EQ(data.bublina_EndTime[1], 14.25f);
    EXPECT_FALSE(data.bublina_whoB.exists());
}

TEST_F(Scripts, ComeInEveryUnicodeEncodingAndWithEveryLineEnd) {
    // Mixes three line ends and stops without one. The emoji lies beyond U+FFFF, so it takes a
    // surrogate pair in UTF-16.
    const std::u16string utf16 = u"1->Vavor->x->1->2\r...TextStart->\r\nč\U0001F4AC\n...->TextEnd";
    const std::u32string utf32 = U"1->Vavor->x->1->2\r...TextStart->\r\nč\U0001F4AC\n...->TextEnd";
    // The little-endian UTF-32 mark, FF FE 00 00, begins with the UTF-16 mark FF FE, so a reader
    // that tests for the shorter one first would take the wrong encoding.
    for (const std::string& bytes :
         {toUtf8(utf16), "\xEF\xBB\xBF" + toUtf8(utf16), withMark(utf16, false),
          withMark(utf16, true), withMark(utf32, false), withMark(utf32, true)}) {
        EXPECT_THAT(read(bytes), ElementsAre(u"č\U0001F4AC"));
    }
}

TEST_F(Scripts, OddOnesAreReadAsFarAsTheyGo) {
    const std::string first = scriptBubble(1, "Vavor", "1", "A");
    // The expected texts show the rules: a semicolon cuts the text, a block that does not end
    // loses its text but still counts as a bubble, and a second block without a header replaces
    // the first text and leaves an empty bubble. The suffix on the byte string keeps its zeros,
    // which would otherwise end it.
    const struct {
        std::string script;
        std::vector<String> texts;
    } cases[] = {
        {"", {}},
        {"...->TextEnd\n", {}},
        {"tx;no block\n", {}},
        {"\xFF\xFE\0\0\0"s, {}},
        {block("before any header"), {u"before any header"}},
        {block("cut; here"), {u"cut"}},
        {block("...TextStart->"), {u"...TextStart"}},
        {first + block("B"), {u"B", u""}},
        {first + "...TextStart->\nnever ended", {u"A", u""}},
    };
    for (const auto& c : cases) EXPECT_EQ(read(c.script), c.texts) << c.script;
}

TEST_F(Scripts, ABadHeaderIsNamedAndSkippedWithItsText) {
    // In turn: a missing end time, a number above the two bubbles present, one below the first, a
    // word, and the smallest int, from which subtracting 1 would overflow.
    for (const std::string header : {"2->Vavor->x->1", "3->Vavor->x->1->2", "0->Vavor->x->1->2",
                                     "two->Vavor->x->1->2", "-2147483648->Vavor->x->1->2"}) {
        EXPECT_THAT(read(scriptBubble(1, "Vavor", "1", "A") + header + "\n" + block("B")),
                    ElementsAre(u"A", u""));
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(header)));
    }
}

TEST_F(Scripts, AMissingOneLeavesTheLoadedLesson) {
    read(scriptBubble(1, "Vavor", "1", "A"));
    // Lesson 1 has no script, and the other two numbers lie just outside the range. The three must
    // end in the same message and leave the text of lesson 0 alone.
    for (const int n : {1, -1, kLessonCount}) {
        Data::In().rederGO1->add<Reader>().readTxAsset(n, Reader::kCzech);
        EXPECT_THAT(log.takeErrors(), ElementsAre("////////////////////////// txt null"));
        EXPECT_EQ(Data::In().bublina_text[0], u"A");
    }
}

TEST_F(Scripts, ThePlayerOutlivesALoneBubbleAndAnEmptyTranslation) {
    const std::string lone = scriptBubble(1, "Vavor", "5", "A");
    for (const std::string& english : {lone, ""s}) {
        // Every lesson gets the same scripts, because the step past the lone bubble opens lesson
        // 1.
        for (int n = 0; n < kLessonCount; ++n) resources.setScripts(n, lone, english);
        Save::In().setValPauzaAlways(true);
        launch({.readScripts = true});
        openConversation(0);
        press("player/next");
        pass(6);
        EXPECT_EQ(lesson(), 1);
        // Lessons 0 and 1 are both opened, so the empty translation is reported twice.
        EXPECT_EQ(log.takeErrors().size(), english.empty() ? 2u : 0u);
    }
}

TEST_F(Scripts, OfUnequalLengthAreNamedOnceAndPlayAsFarAsBothGo) {
    const auto script = [](int bubbles) {
        std::string text;
        for (int n = 1; n <= bubbles; ++n) {
            text += scriptBubble(n, "Vavor", std::to_string(n), std::to_string(n));
        }
        return text;
    };
    for (const auto& [czech, english, counts] : {std::tuple{3, 5, "3 bubbles in Czech, 5 in"},
                                                 std::tuple{5, 3, "5 bubbles in Czech, 3 in"}}) {
        resources.setScripts(0, script(czech), script(english));
        resources.setScripts(1, script(2), script(2));
        launch({.readScripts = true});
        openConversation(0);
        // Bubble n starts at second n, so 7 seconds would reach bubble 5 of the longer script. The
        // player must stop at 3 in both languages.
        pass(7);
        EXPECT_EQ(text("player/vavor/czech") + text("player/vavor/english"), u"33");
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(counts)));

        // Plays the lesson again in the other mode, where two steps forward must lead to lesson 1.
        // The new start reports the counts once more.
        press("player/previous");
        press("player/mode");
        for (int presses = 0; presses < 2; ++presses) {
            pass(2);
            press("player/next");
        }
        EXPECT_EQ(lesson(), 1);
        EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr(counts)));
        // The mode is stored and outlives launch(), so it is switched back before the second pair
        // of scripts.
        press("player/mode");
    }
}

}  // namespace
}  // namespace bublina
