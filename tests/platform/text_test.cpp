/*
 * Checks the conversion between UTF-16 and UTF-8 and the reading of numbers, with malformed input
 * giving replacement characters or zero instead of an error.
 */
#include "platform/numbers.h"
#include "support/course.h"

namespace bublina {
namespace {

TEST(Text, SurvivesTheWayThroughUtf8) {
    const String text = u"žluťoučký /əˈbaʊt/ \U0001F4AC";
    EXPECT_EQ(toUtf8(text), "žluťoučký /əˈbaʊt/ \xF0\x9F\x92\xAC");
    EXPECT_EQ(fromUtf8(toUtf8(text)), text);
}

TEST(Text, ReplacesWhatIsMalformed) {
    const char* const overlong = "\xC0\xAF";
    const char* const surrogate = "\xED\xA0\x80";
    const char* const pastUnicode = "\xF4\x90\x80\x80";
    // Whatever its length, a malformed sequence becomes a single U+FFFD, and the "x" behind it
    // must survive. The named ones encode "/" in two bytes, U+D800 and U+110000.
    for (const char* bytes : {"\x80", "\xE2\x82", "\xFF", overlong, surrogate, pastUnicode}) {
        EXPECT_EQ(fromUtf8(std::string(bytes) + "x"), u"\uFFFDx");
    }
    EXPECT_EQ(toUtf8(String(1, u'\xD800')), "\uFFFD");
}

TEST(Numbers, FollowTheCultureAndReadNonsenseAsZero) {
    // The default format drops a comma as a group separator, so "1,5" reads as 15. The Czech one
    // takes it as the decimal mark and gets 1.5, and there "1.5" is nonsense.
    const NumberFormat british, czech{u",", u"\u00A0"};
    const struct {
        StringView text;
        const NumberFormat& format;
        float value;
    } cases[] = {
        {u" +12.5 ", british, 12.5f},
        {u"-1.5e2", british, -150},
        {u"1,5", british, 15},
        {u"1,5", czech, 1.5f},
        {u"1.5", czech, 0},
        {u"1\u00A0000,5", czech, 1000.5f},
        {u"", british, 0},
        {u"2s", british, 0},
        {u"nan", british, 0},
        {u"inf", british, 0},
        {u"1e99", british, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseDecimal(c.text, c.format), c.value) << toUtf8(c.text);

    EXPECT_EQ(parseInteger(u" +7 "), 7);
    // The last one does not fit into a 32-bit int and gives 0 rather than a clipped value.
    for (StringView bad : {u"7.0", u"+-7", u"99999999999"}) EXPECT_EQ(parseInteger(bad), 0);
}

}  // namespace
}  // namespace bublina
