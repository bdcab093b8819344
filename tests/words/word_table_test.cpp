/*
 * Pins the word table to fixed numbers and texts. The first test reads it through dictData, where
 * a record is spread over parallel arrays. The other three read kWordRecords and kWordRows
 * directly and pick out a row with wordsOf, to check the ids, the names of recordings and the
 * words used in the conversations.
 */
#include "support/course.h"
#include "words/dict_data.h"

namespace bublina {
namespace {

using WordTable = Course;

std::span<const WordRecord> wordsOf(std::size_t row) {
    // Both row limits count from the start of the table, so the cut at the exclusive end comes
    // first: for {84, 113}, first(113) and then subspan(84) leave 29 words.
    return std::span(kWordRecords).first(kWordRows[row].end).subspan(kWordRows[row].first);
}

TEST_F(WordTable, IsFullAfterTheStartAndAfterAReload) {
    const std::vector basic = {84, 29, 99, 38, 34, 30, 49, 22, 14, 127, 36, 52, 33, 45,
                               54, 33, 63, 32, 43, 44, 15, 15, 19, 17,  23, 21, 19, 27,
                               31, 31, 26, 23, 24, 26, 29, 25, 51, 25,  27, 22};
    // There are 94 rows: 40 basic ones, two with the sizes of the first two again, 12 with sizes
    // of their own, and the 40 basic sizes once more.
    std::vector sizes = basic;
    sizes.insert(sizes.end(), {84, 29, 33, 16, 20, 18, 15, 15, 15, 15, 15, 15, 15, 16});
    sizes.insert(sizes.end(), basic.begin(), basic.end());
    AppManager::In().reloadApp();
    frame();

    const dictData& table = dictData::In();
    EXPECT_TRUE(table.finished);
    for (int row = 0, record = 0; row < kRowCount; ++row) {
        EXPECT_EQ(table.kurzID[row], row < 40 ? 17 : row < 42 ? 21 : 24);
        // The lessons run 1 to 36, 51 to 54, 37 to 50, 61 to 96 and 111 to 114. Row 36, for
        // example, is 36 + 15 = 51.
        EXPECT_EQ(table.lekceID[row], row + (row < 36   ? 1
                                             : row < 40 ? 15
                                             : row < 54 ? -3
                                             : row < 90 ? 7
                                                        : 21));
        EXPECT_EQ(table.startID[row], record);
        record += sizes[row];
        // endID is one more than the next row's startID: row 0 has 84 words and ends at 85, while
        // row 1 starts at 84.
        EXPECT_EQ(table.endID[row], record + 1);
    }

    const auto recordAt = [&](int r) {
        return std::tuple(table.id[r], table.idKurz[r], table.idLekce[r], table.ang[r],
                          table.fonet[r], table.cesky[r], table.zvuk[r]);
    };
    using testing::FieldsAre;
    EXPECT_THAT(recordAt(0), FieldsAre(1, 17, 1, u"about", u"/əˈbaʊt/", u"o (kom, čem)", u"about"));
    EXPECT_THAT(recordAt(22), FieldsAre(23, 17, 1, u"have to", u"/hæv tuː/", u"muset", u"have-to"));
    // Rows 0 and 1 hold 84 + 29 = 113 records, so record 124 is the twelfth of row 2, whose ids
    // start at 311: 311 + 11 = 322.
    EXPECT_THAT(recordAt(124), FieldsAre(322, 17, 3, u"eight", u"/eɪt/", u"8", u"eight"));
    EXPECT_THAT(recordAt(3234),
                FieldsAre(3249, 24, 114, u"thanks", u"/θæŋks/", u"děkuji (zkráceně)", u"thanks"));
}

TEST_F(WordTable, KeepsTheIdsThatStoredProgressDependsOn) {
    std::set<int> unused;
    for (int id = 1; id <= 3249; ++id) unused.insert(id);
    std::map<int, int> jumps;
    for (int row = 0; row < kRowCount; ++row) {
        for (int previous = 0; const WordRecord& word : wordsOf(row)) {
            // erase returns 0 for an id that is used twice or lies outside 1 to 3249.
            EXPECT_EQ(unused.erase(word.id), 1u) << word.id;
            if (previous != 0 && word.id != previous + 1) jumps[previous] = word.id;
            previous = word.id;
        }
    }
    EXPECT_THAT(unused, ElementsAre(788, 789, 790, 791, 792, 793, 794, 795, 796, 797, 798, 799,
                                    1458, 1459));
    // Row 7 has the ids 459 to 476 and 784 to 787, which makes its 22 words. Its repeat in row 61
    // has the same jump, moved by 1792.
    EXPECT_EQ(jumps, (std::map<int, int>{{476, 784}, {2268, 2576}}));

    const std::pair<int, int> firstIds[] = {{2, 311},   {3, 148},   {7, 459},   {36, 1460},
                                            {40, 1345}, {42, 1585}, {54, 1793}, {61, 2251}};
    for (const auto& [row, id] : firstIds) EXPECT_EQ(wordsOf(row).front().id, id) << row;
}

TEST_F(WordTable, NamesARecordingAfterItsWordOrByHand) {
    const std::set<StringView> byHand = {u"czech-republic",
                                         u"united-states",
                                         u"united-states-of-america",
                                         u"united-kingdom",
                                         u"uk",
                                         u"usa",
                                         u"lot",
                                         u"only-child",
                                         u"Wednesday2",
                                         u"poor2",
                                         u"weight2",
                                         u"steel2",
                                         u"threaten2",
                                         u"taxi2",
                                         u"rake2",
                                         u"theatreplay2",
                                         u"hairdryer",
                                         u"gameshow",
                                         u"dust-pan",
                                         u"o-clock",
                                         u"farmers'-market",
                                         u"USB-stick",
                                         u"cafe",
                                         u"turbulance",
                                         u"Mrs",
                                         u"Ms",
                                         u"can't"};
    std::set<StringView> irregular;
    std::map<StringView, StringView> transcriptions;
    for (const WordRecord& word : kWordRecords) {
        const String regular =
            replaceAll(replaceAll(culture.toLower(word.english), u" ", u"-"), u"'", u"");
        if (word.recording != regular) irregular.insert(word.recording);
        EXPECT_EQ(transcriptions.try_emplace(word.recording, word.transcription).first->second,
                  word.transcription);
    }
    // Equality works both ways: an irregular name missing from the list fails, and so does a
    // listed name that no longer occurs as an irregular one.
    EXPECT_EQ(irregular, byHand);
}

TEST_F(WordTable, EachConversationUsesEightWordsOfItsRow) {
    // The spaces at both ends make a plain search match whole words: "No, thanks!" becomes " no
    // thanks ", which contains " thanks " but not " thank ".
    const auto spaced = [this](StringView text) {
        String words = culture.toLower(replaceAll(text, u" <br>", u" "));
        for (const StringView mark : {u".", u",", u"!", u"?"}) words = replaceAll(words, mark, u"");
        return u" " + words + u" ";
    };
    for (std::size_t n = 0; n < kBuiltInLessons.size(); ++n) {
        String dialogue;
        // Two spaces separate neighbouring bubbles, so a phrase with single spaces cannot match
        // across their border.
        for (const Bubble& bubble : kBuiltInLessons[n]) dialogue += spaced(bubble.english);
        const auto isUsed = [&](const WordRecord& word) {
            return dialogue.find(spaced(word.english)) != String::npos;
        };
        EXPECT_GE(std::ranges::count_if(wordsOf(n), isUsed), 8) << "lesson " << n;
    }
}

}  // namespace
}  // namespace bublina
