/*
 * Turns lesson files into the C++ tables of the built-in conversations. parseLesson matches a
 * file's fixed text line by line: parseHead finds the number of bubbles, then parseSection runs
 * for the speakers, the start times and the texts, filling the same vector one column at a time.
 * These calls must follow the order of the file, since each Line takes the next line from the
 * shared SourceFile. A mismatch ends the parse with a SourceError. generateLessons prints the
 * parsed lessons as arrays.
 */
#include "table_compiler/lesson_source.h"

#include <cmath>
#include <sstream>

namespace bublina::table_compiler {
namespace {

using std::to_string;

constexpr auto kRule = "//---------------------";

/// Walks through one line from left to right.
class Line {
public:
    // m_rest is a view into the line that the source stores, so the source must outlive the Line.
    explicit Line(SourceFile& source) : m_source(source), m_rest(source.nextLine()) {}

    Line& expect(const std::string& text) {
        if (!m_rest.starts_with(text)) m_source.fail("expected: " + text);
        m_rest.remove_prefix(text.size());
        return *this;
    }

    void expectLast(const std::string& text) {
        expect(text);
        if (!m_rest.empty()) m_source.fail("unexpected: " + std::string(m_rest));
    }

    template <class Number>
    Line& read(Number& number) {
        number = m_source.takeNumber<Number>(m_rest);
        return *this;
    }

    Line& read(std::string& text) {
        expect("\"");
        // An escaped quote does not end the text, because the loop takes the next character before
        // it tests c again. Working by bytes suits UTF-8, whose multi-byte sequences contain no
        // quote or backslash bytes.
        for (char c = take(); c != '"'; c = take()) {
            if (c == '\\') {
                c = take();
                if (c != '"' && c != '\\') m_source.fail("only \\\" and \\\\ are escapes");
            }
            text += c;
        }
        return *this;
    }

private:
    char take() {
        if (m_rest.empty()) m_source.fail("the text has no closing quote");
        const char c = m_rest.front();
        m_rest.remove_prefix(1);
        return c;
    }

    SourceFile& m_source;
    std::string_view m_rest;
};

void expectLines(SourceFile& source, std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) Line(source).expectLast(line);
}

/// Returns the number of bubbles.
std::size_t parseHead(SourceFile& source, int lesson) {
    expectLines(source, {"import bublina.Component;",
                         "public class Export_" + to_string(lesson) + " : Component", "{",
                         "public void setUp()", "{", "int i = 0;"});

    // This type limits the count to 65535 and rejects a minus sign before the count sizes a
    // vector.
    std::uint16_t bubbles = 0;
    Line counts(source);
    counts.expect("//------- ").read(bubbles);
    // C++ has no arrays without elements, so an empty lesson could not be written out as a table
    // either.
    if (bubbles == 0) source.fail("a lesson needs at least its closing bubble");
    const std::string n = to_string(bubbles);
    // For three bubbles the whole line reads "//------- 3 /  / 3 / 3", so the counts have to
    // agree.
    counts.expectLast(" /  / " + n + " / " + n);

    expectLines(source,
                {"Data.In.bublina_StartTime = new float[" + n + "];",
                 "Data.In.bublina_who = new int[" + n + "];",
                 "Data.In.bublina_text = new string[" + n + "];", kRule, "i = 0;", "//------- " + n,
                 "Data.In.bublina_textB = new string[" + n + "];", kRule});
    return bubbles;
}

template <class ParseValue>
void parseSection(SourceFile& source, SourceLesson& bubbles, const std::string& array,
                  ParseValue parseValue) {
    expectLines(source, {"i = -1;"});
    for (std::size_t k = 0; k < bubbles.size(); ++k) {
        // The expected text contains k, so an entry can be neither skipped nor moved. The
        // temporary Line lives until parseValue has returned.
        parseValue(Line(source).expect("/*" + to_string(k) + "*/i++;Data.In." + array + "[i] = "),
                   bubbles[k]);
    }
    expectLines(source, {kRule});
}

}  // namespace

SourceLesson parseLesson(SourceFile source, int lesson) {
    SourceLesson bubbles(parseHead(source, lesson));
    parseSection(source, bubbles, "bublina_who", [&](Line& line, SourceBubble& bubble) {
        line.read(bubble.speaker).expectLast(";");
        if (bubble.speaker != 1 && bubble.speaker != 2) source.fail("the speaker must be 1 or 2");
    });
    parseSection(source, bubbles, "bublina_StartTime", [&](Line& line, SourceBubble& bubble) {
        line.read(bubble.startSeconds).expectLast("f;");
        // from_chars also accepts inf and nan, which would not print as valid C++ literals.
        if (!std::isfinite(bubble.startSeconds)) source.fail("the time must be finite");
    });
    parseSection(source, bubbles, "bublina_text", [](Line& line, SourceBubble& bubble) {
        line.read(bubble.czech).expect(";/***/Data.In.bublina_textB[i] = ");
        line.read(bubble.english).expectLast(";");
    });
    // Blank lines may follow the last brace, but nothing else.
    expectLines(source, {"", "", "", "}", "}"});
    while (!source.atEnd()) expectLines(source, {""});
    return bubbles;
}

std::string generateLessons(const std::vector<SourceLesson>& lessons) {
    std::ostringstream code;
    // Hexadecimal output keeps the exact value of a float: 1.5 is written as 0x1.8p+0f. The
    // integers stay decimal.
    code << std::hexfloat << "#include \"lessons/lesson_tables.h\"\n\nnamespace bublina {\n";
    for (std::size_t n = 0; n < lessons.size(); ++n) {
        code << "\nconstexpr Bubble kLesson" << n << "[] = {\n";
        for (const SourceBubble& bubble : lessons[n]) {
            code << "    {" << bubble.startSeconds << "f, " << bubble.speaker << ", "
                 << cppLiteral(bubble.czech) << ", " << cppLiteral(bubble.english) << "},\n";
        }
        code << "};\n";
    }
    code << "\nconstinit const std::array<std::span<const Bubble>, " << lessons.size()
         << "> kBuiltInLessons = {\n";
    for (std::size_t n = 0; n < lessons.size(); ++n) code << "    kLesson" << n << ",\n";
    code << "};\n\n}  // namespace bublina\n";
    return code.str();
}

}  // namespace bublina::table_compiler
