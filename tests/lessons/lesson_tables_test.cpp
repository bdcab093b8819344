/*
 * Guards the built-in lesson data against accidental change. One test loads each lesson through
 * DoParse and compares the arrays in Data with a table of figures, another pins single bubbles
 * word for word, and the last checks that the texts keep to the letters and lengths allowed for a
 * bubble. The last bubble of a lesson is a blank closing one, which the checks treat apart from
 * the spoken ones.
 */
#include "support/course.h"

namespace bublina {
namespace {

struct Figures {
    int bubbles, vavorBubbles, firstSpeaker;
    float firstStart, lastSpokenStart, closingStart;
};

// A row's position is its lesson number. Too few rows would still compile, filled up with zeros,
// and then fail on the bubble count.
constexpr Figures kFigures[kLessonCount] = {
    {29, 16, 1, 1.001001f, 51.35135f, 53.06816f},  {21, 11, 2, 0.1001001f, 33.33333f, 35.33102f},
    {20, 10, 2, 0.1334668f, 49.94995f, 50.97837f}, {22, 10, 2, 0.0f, 40.07341f, 41.57429f},
    {24, 12, 1, 0.2002002f, 43.77711f, 45.0747f},  {21, 10, 2, 0.0f, 40.14014f, 41.10408f},
    {23, 17, 2, 0.0f, 45.27861f, 45.96286f},       {22, 13, 2, 0.0f, 46.94695f, 47.84367f},
    {19, 10, 2, 0.0f, 38.83884f, 40.68612f},       {22, 10, 2, 0.0f, 45.74575f, 47.13837f},
    {20, 12, 2, 0.0f, 45.87901f, 46.74653f},       {25, 13, 2, 0.0f, 48.28162f, 49.93347f},
    {19, 8, 1, 0.0667334f, 54.68802f, 55.91551f},  {18, 9, 2, 0.2335669f, 42.87621f, 43.55959f},
    {23, 12, 1, 0.1001001f, 58.49172f, 59.75551f}, {23, 12, 1, 0.6339673f, 59.29263f, 60.77429f},
    {28, 14, 2, 0.5672339f, 60.42709f, 64.82327f}, {31, 19, 2, 0.1668335f, 63.99733f, 66.99142f},
    {25, 15, 2, 0.1668335f, 56.99032f, 57.74408f}, {25, 17, 2, 0.1668335f, 45.19515f, 46.04123f},
    {18, 10, 2, 0.1668335f, 44.34435f, 44.86572f}, {19, 9, 2, 0.1668335f, 45.41228f, 45.96286f},
    {13, 7, 2, 0.1668335f, 28.5619f, 31.09918f},   {19, 10, 2, 0.1668335f, 38.43844f, 39.79796f},
    {21, 10, 2, 0.0667334f, 43.10968f, 43.6902f},  {27, 15, 1, 0.1668335f, 60.39373f, 60.93102f},
    {20, 9, 2, 0.1668335f, 47.31398f, 49.1498f},   {20, 12, 1, 0.0667334f, 48.78212f, 50.29918f},
    {27, 15, 2, 0.1668335f, 61.56156f, 63.12531f}, {28, 14, 1, 0.0667334f, 68.40173f, 69.0551f},
    {27, 17, 2, 0.0667334f, 66.8935f, 68.89836f},  {23, 10, 1, 0.3670337f, 57.29062f, 59.57265f},
    {20, 8, 1, 0.0667334f, 50.05005f, 50.97837f},  {27, 15, 2, 0.4004004f, 68.1348f, 68.92448f},
    {26, 14, 2, 0.1001001f, 63.49683f, 64.79714f}, {25, 15, 2, 0.1001001f, 55.52219f, 56.35959f},
};

using LessonTables = Course;

TEST_F(LessonTables, EachLoadsWithItsFigures) {
    const Data& data = Data::In();
    for (int n = 0; n < kLessonCount; ++n) {
        SCOPED_TRACE(n);
        const Figures& figures = kFigures[n];
        const int closing = figures.bubbles - 1;
        // In lessons 8 and 9 the bubble before the closing one starts later than the closing one,
        // so the last spoken bubble is one place further back. Lesson 0 has 29 bubbles: closing is
        // 28 and lastSpoken 27.
        const int lastSpoken = closing - (n == 8 || n == 9 ? 2 : 1);
        DoParse::In().setVals(n);

        const Array<float>& starts = data.bublina_StartTime;
        ASSERT_EQ(starts.length(), figures.bubbles);
        EXPECT_EQ(std::ranges::count(data.bublina_who, kVavor), figures.vavorBubbles);
        EXPECT_EQ(data.bublina_who[0], figures.firstSpeaker);
        // These are exact comparisons of floats, so even a rounded start time in the tables is
        // noticed.
        EXPECT_EQ(starts[0], figures.firstStart);
        EXPECT_EQ(starts[lastSpoken], figures.lastSpokenStart);
        EXPECT_EQ(starts[closing], figures.closingStart);
        EXPECT_EQ(data.bublina_who[closing], kVavor);
        EXPECT_EQ(data.bublina_text[closing], u"   ");
        EXPECT_EQ(data.bublina_textB[closing], u" ");
        // Stops at the gap that leads to the last spoken bubble. The step from there to the
        // closing bubble is not held to these limits.
        for (int k = 0; k < lastSpoken; ++k) {
            EXPECT_GE(starts[k + 1] - starts[k], 0.634f) << k;
            EXPECT_LE(starts[k + 1] - starts[k], 6.607f) << k;
        }
    }

    // Numbers just outside the range must change nothing, so the last lesson from the loop is
    // still loaded.
    for (const int noLesson : {-1, kLessonCount}) DoParse::In().setVals(noLesson);
    EXPECT_EQ(data.bublina_StartTime.length(), kFigures[kLessonCount - 1].bubbles);
}

TEST_F(LessonTables, HoldTheFixedBubbles) {
    // The comparison is exact: the trailing spaces and the English wording in the Czech field
    // belong to the expected data.
    const struct {
        std::size_t lesson, index;
        Bubble bubble;
    } cases[] = {
        {0, 21, {33.03303f, kDoredavo, u"Je mi 23 let.", u"I am 23 years old."}},
        {0,
         27,
         {51.35135f, kVavor, u"Okay, <br>uvidíme se později.  ", u"Okay. <br>See you later."}},
        {8, 17, {49.51618f, kDoredavo, u"That sounds <br>nice.", u"That sounds <br>nice."}},
        {9, 20, {49.51618f, kDoredavo, u"That sounds <br>nice.", u"That sounds <br>nice."}},
    };
    for (const auto& [n, index, b] : cases) {
        EXPECT_THAT(kBuiltInLessons[n][index],
                    testing::FieldsAre(b.startSeconds, b.speaker, b.czech, b.english));
    }
}

void expectFitForABubble(StringView text, std::size_t longest, const String& specialLetters) {
    // The angle brackets are missing here on purpose of the check: once line breaks are replaced,
    // a leftover tag fails. The curly apostrophe is shared, while the straight one is allowed in
    // English alone.
    constexpr StringView kShared =
        u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,!?:-%’\n";
    SCOPED_TRACE(toUtf8(text));
    const String plain = replaceAll(text, kLineBreak, u"\n");
    // Measures the raw text, line breaks included. "Okay. <br>See you later." counts 24 here, but
    // its lines count 6 and 14 below.
    EXPECT_LE(text.size(), longest);
    EXPECT_EQ(plain.find_first_not_of(specialLetters + String(kShared)), String::npos);

    const auto lines = split(plain, u'\n');
    EXPECT_LE(lines.size(), 3u);
    for (const String& line : lines) {
        // A line of nothing but spaces fails, and so does an empty one, as two breaks in a row
        // would make.
        EXPECT_NE(line.find_first_not_of(u' '), String::npos);
        EXPECT_LE(line.size(), 29u);
    }
}

TEST_F(LessonTables, EveryTextFitsItsBubble) {
    for (const auto bubbles : kBuiltInLessons) {
        // Leaves out the closing bubble, whose blank text would fail the check for empty lines.
        for (const Bubble& bubble : bubbles.first(bubbles.size() - 1)) {
            expectFitForABubble(bubble.czech, 82, u"áéíóúýčďěňřšťůžČŘŠŽ");
            expectFitForABubble(bubble.english, 79, u"'é");
        }
    }
}

}  // namespace
}  // namespace bublina
