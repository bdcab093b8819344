/*
 * Builds the rows of the word table from a tab-separated source and prints them as C++ arrays.
 * parseWords lays out the expected lessons with emptyRows, fills them in order with what
 * parseRecord returns, and adds the repeated lessons through withRepeats. Repeats get new ids by
 * fixed offsets that avoid the source's own ids, so isSourceId and the two offset functions must
 * change together. generateWords numbers the records in the order of the rows.
 */
#include "table_compiler/word_source.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "platform/text.h"

namespace bublina::table_compiler {
namespace {

using std::to_string;

constexpr auto kHeader = "id\tcourse\tlesson\tenglish\ttranscription\tczech\trecording";
enum Column : std::size_t {
    kId,
    kCourse,
    kLesson,
    kEnglish,
    kTranscription,
    kCzech,
    kRecording,
    kColumns
};

// This is the size of the ranges in isSourceId: 787 + 545 + 125 + 208. As ids must also be unique,
// reaching it means that each allowed id occurs exactly once.
constexpr std::size_t kSourceRecords = 1665;
constexpr int kBasicCourse = 17;
constexpr int kShortCourse = 21;
constexpr int kRevisionCourse = 24;

/// The source's lessons in their order, each as a row without words.
std::vector<SourceRow> emptyRows() {
    constexpr int kRuns[][3] = {
        {kBasicCourse, 1, 36}, {kBasicCourse, 51, 54}, {kRevisionCourse, 39, 50}};
    std::vector<SourceRow> rows;
    for (const auto& [course, first, last] : kRuns) {
        for (int lesson = first; lesson <= last; ++lesson) rows.push_back({course, lesson, {}});
    }
    return rows;
}

// The ids of repeated words. Stored progress depends on these offsets.

int shortCourseId(int id) {
    // Lessons 1 and 2 have the ids 1 to 113, which become 1345 to 1457. An id above 115 would run
    // into the source ids from 1460 on.
    return id + 1344;
}

int revisionCourseId(int id) {
    // The smaller offsets close the gaps in the source ids: 787 becomes 2579 and 800 becomes 2580,
    // then 1344 becomes 3124 and 1460 becomes 3125.
    return id + (id <= 787 ? 1792 : id <= 1344 ? 1780 : 1665);
}

/// The ids that neither lie in a gap nor belong to a repeated word.
bool isSourceId(int id, int course) {
    if (course == kRevisionCourse) return id >= 1585 && id <= 1792;
    return (id >= 1 && id <= 787) || (id >= 800 && id <= 1344) || (id >= 1460 && id <= 1584);
}

SourceRow repeated(SourceRow row, int course, int lessonOffset, int (*newId)(int)) {
    row.course = course;
    row.lesson += lessonOffset;
    for (SourceWord& word : row.words) word.id = newId(word.id);
    return row;
}

std::vector<SourceRow> withRepeats(const std::vector<SourceRow>& source) {
    std::vector<SourceRow> rows = source;
    for (const SourceRow& row : source) {
        if (row.course != kBasicCourse) continue;
        if (row.lesson <= 2) rows.push_back(repeated(row, kShortCourse, 36, shortCourseId));
        rows.push_back(repeated(row, kRevisionCourse, 60, revisionCourseId));
    }
    // The loop appends the repeats of both courses mixed. The sort must be stable to keep the
    // lessons of a course in order, with 39 to 50 before 61 to 96 and 111 to 114.
    std::ranges::stable_sort(rows, {}, &SourceRow::course);
    return rows;
}

/// One line of the source, as a row of one word.
SourceRow parseRecord(SourceFile& source) {
    const auto fields = split(fromUtf8(source.nextLine()), u'\t');
    if (fields.size() != kColumns) source.fail("expected 7 fields between tabs");

    const auto number = [&](Column column) {
        const std::string field = toUtf8(fields[column]);
        std::string_view rest = field;
        const int value = source.takeNumber<int>(rest);
        if (!rest.empty()) source.fail("expected a number at: " + field);
        return value;
    };
    const auto text = [&](Column column, std::size_t shortest, std::size_t longest) {
        // Lengths count UTF-16 units, not UTF-8 bytes, so ə counts as one.
        if (fields[column].size() < shortest || fields[column].size() > longest) {
            source.fail("field " + to_string(column + 1) + " must have " + to_string(shortest) +
                        " to " + to_string(longest) + " characters");
        }
        return toUtf8(fields[column]);
    };

    const SourceWord word{number(kId), text(kEnglish, 1, 32), text(kTranscription, 4, 35),
                          text(kCzech, 1, 32), text(kRecording, 1, 32)};
    const auto isNameCharacter = [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '.' || c == '\'';
    };
    if (!std::ranges::all_of(word.recording, isNameCharacter)) {
        source.fail("a recording's name holds only ASCII letters, digits and - . '");
    }
    return {number(kCourse), number(kLesson), {word}};
}

}  // namespace

std::vector<SourceRow> parseWords(SourceFile source) {
    if (source.nextLine() != kHeader) source.fail(std::string("expected the header: ") + kHeader);

    std::vector<SourceRow> rows = emptyRows();
    auto row = rows.begin();
    std::set<int> ids;
    while (!source.atEnd()) {
        const SourceRow record = parseRecord(source);
        const SourceWord& word = record.words.front();
        // Moves on by one row, and only from a row that has words. A step from lesson 1 to lesson
        // 3 therefore lands on lesson 2 and fails below, as does a return to an earlier lesson.
        if (record.lesson != row->lesson && !row->words.empty()) ++row;
        // The test for the end comes first, because a new lesson after the last row leaves no row
        // to compare with.
        if (row == rows.end() || record.course != row->course || record.lesson != row->lesson) {
            source.fail("the course or the lesson is out of order");
        }
        if (!isSourceId(word.id, row->course)) source.fail("the id is outside its course's ranges");
        if (!ids.insert(word.id).second) source.fail("the id is used twice");
        // Only the current lesson is searched, so a word or a prompt may occur again in another
        // lesson.
        for (const SourceWord& other : row->words) {
            if (other.english == word.english) source.fail("the lesson has this word already");
            if (other.czech == word.czech) source.fail("the lesson has this prompt already");
        }
        row->words.push_back(word);
    }
    // Rows fill in order, so words in the last row mean that no row before it is empty.
    if (ids.size() != kSourceRecords || rows.back().words.empty()) {
        source.fail("expected " + to_string(kSourceRecords) + " records in " +
                    to_string(rows.size()) + " lessons");
    }
    return withRepeats(rows);
}

std::string generateWords(const std::vector<SourceRow>& rows) {
    std::ostringstream records, ranges;
    std::size_t count = 0;
    for (const SourceRow& row : rows) {
        const auto place = to_string(row.course) + ", " + to_string(row.lesson) + ", ";
        // The count before and after a row gives its half-open range: lessons of 84 and 29 words
        // get 0, 84 and then 84, 113.
        ranges << "    {" << place << count << ", " << count + row.words.size() << "},\n";
        count += row.words.size();
        for (const SourceWord& word : row.words) {
            records << "    {" << word.id << ", " << place << cppLiteral(word.english) << ", "
                    << cppLiteral(word.transcription) << ", " << cppLiteral(word.czech) << ", "
                    << cppLiteral(word.recording) << "},\n";
        }
    }

    std::ostringstream code;
    // The number of records is known only after the loop, so the array's size is written here,
    // ahead of the collected text.
    code << "#include \"words/word_table.h\"\n\nnamespace bublina {\n\n"
         << "constinit const std::array<WordRecord, " << count << "> kWordRecords = {{\n"
         << records.str() << "}};\n\n"
         << "constinit const std::array<WordRow, " << rows.size() << "> kWordRows = {{\n"
         << ranges.str() << "}};\n\n}  // namespace bublina\n";
    return code.str();
}

}  // namespace bublina::table_compiler
