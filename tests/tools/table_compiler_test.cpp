/*
 * Damages a sound source file in one place at a time and expects the parser to throw a SourceError
 * that names the right line and fault. The two tests of the parsers hand expectComplaints a real
 * source, a parser and a list of replacements; the expected line is worked out from where the
 * replacement falls. A last test checks cppLiteral's escapes on their own.
 */
#include "support/course.h"
#include "table_compiler/lesson_source.h"
#include "table_compiler/word_source.h"

namespace bublina::table_compiler {
namespace {

/// One change to a sound source, and what the compiler must say about it.
struct Damage {
    std::string from, to, complaint;
};

void expectComplaints(const char* source, const std::function<void(SourceFile)>& parse,
                      std::initializer_list<Damage> cases) {
    const std::string sound = readFile(kSourceFolder / source);
    for (const auto& [from, to, complaint] : cases) {
        // The first match is the one replaced. If `from` is not in the source, `at` is npos and
        // replace throws std::out_of_range, so a case that no longer fits the source fails.
        const std::size_t at = sound.find(from);
        // Lines count from 1: with three line feeds before the match, the message must begin with
        // "name:4: error: ".
        const auto line = std::ranges::count(sound.substr(0, at), '\n') + 1;
        const SourceFile damaged("name", std::string(sound).replace(at, from.size(), to));
        EXPECT_THAT([&] { parse(damaged); },
                    testing::ThrowsMessage<SourceError>(testing::AllOf(
                        testing::StartsWith("name:" + std::to_string(line) + ": error: "),
                        HasSubstr(complaint))));
    }
}

TEST(TableCompiler, NamesTheLineAndTheFaultOfALesson) {
    // The 0 is the number the lesson must carry, so a source that calls itself Export_1 gets a
    // complaint naming Export_0.
    expectComplaints("src/lessons/tables/Export_0.lesson", [](auto file) { parseLesson(file, 0); },
                     {
                         {"Export_0", "Export_1", "Export_0"},
                         {"new int[29]", "new int[28]", "new int[29]"},
                         {"who[i] = 2", "who[i] = 3", "1 or 2"},
                         {"/*3*/", "/*4*/", "/*3*/"},
                         {"1.001001f", "1,001001f", "expected: f;"},
                         {"1.001001f", "inff", "finite"},
                         {"years old.\";", "years old.;", "closing quote"},
                         {"years old.\";", "years old.\"; launch();", "unexpected"},
                         {"years old.", "years\\n", "escapes"},
                         {"years old.", "years \xFF", "UTF-8"},
                     });
}

TEST(TableCompiler, NamesTheLineAndTheFaultOfAWord) {
    expectComplaints("src/words/table/words.tsv", [](auto file) { parseWords(file); },
                     {
                         {"english", "anglicky", "header"},
                         {"\tabout\n", "\n", "7 fields"},
                         {"\tabout\n", "\t../about\n", "recording's name"},
                         {"\tabout\t", "\t\t", "1 to 32"},
                         {"23\t17", "22\t17", "used twice"},
                         {"23\t17", "790\t17", "ranges"},
                         {"23\t17", "23x\t17", "number"},
                         {"23\t17\t1", "23\t17\t5", "out of order"},
                         {"\thave to\t", "\tabout\t", "this word already"},
                         {"\tmuset\t", "\to (kom, čem)\t", "this prompt already"},
                     });
}

TEST(TableCompiler, NoTextBreaksOutOfItsLiteral) {
    // An octal escape ends after three digits, so the 1 behind \042 stays a character of its own,
    // where a hex escape would swallow it.
    EXPECT_EQ(cppLiteral("\"1\\?\tč"), R"(u"\0421\134\077\011č")");
}

}  // namespace
}  // namespace bublina::table_compiler
