/*
 * Builds the text of a lesson's source in `writer` from the arrays in Data and puts it on the disk
 * only at the end. Setup clears the state of the previous export, the header, content and footer
 * steps append to the text, and closeFile saves it. A failure found while adding content is kept
 * in `m_failure`; the later steps still run, but closeFile then logs it instead of writing. The
 * statement functions are handed to writeSection, which calls them once for each bubble.
 */
#include "lessons/export_data.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <fstream>

#include "core/data.h"

namespace bublina {
namespace {

using std::to_string;

constexpr auto kRule = "//---------------------";

/// Seven significant digits and a decimal point, whatever the culture.
std::string timeLiteral(float seconds) {
    // The zeros matter: to_chars writes no terminator, so the first unused zero ends the string
    // built from digits.data(). For 12.5 the result is 12.5f.
    std::array<char, 32> digits{};
    std::to_chars(digits.begin(), digits.end(), seconds, std::chars_format::general, 7);
    return std::string(digits.data()) + "f";
}

std::string textLiteral(StringView text) {
    // Backslashes are doubled before quotes are escaped. In the other order the backslash just
    // added before a quote would be doubled too.
    return '"' + toUtf8(replaceAll(replaceAll(text, u"\\", u"\\\\"), u"\"", u"\\\"")) + '"';
}

std::string speakerStatement(int k) {
    // `k` picks the value now, while the `i` inside the string belongs to the generated code.
    return "Data.In.bublina_who[i] = " + to_string(Data::In().bublina_who[k]) + ";";
}

std::string startTimeStatement(int k) {
    return "Data.In.bublina_StartTime[i] = " + timeLiteral(Data::In().bublina_StartTime[k]) + ";";
}

std::string textStatement(int k) {
    const Data& data = Data::In();
    return "Data.In.bublina_text[i] = " + textLiteral(data.bublina_text[k]) + ";/***/" +
           "Data.In.bublina_textB[i] = " + textLiteral(data.bublina_textB[k]) + ";";
}

/// Why the loaded lesson cannot be exported, or nothing.
std::string findIncompleteArray(const Data& data) {
    // Checked first because length() throws on an absent array, and isShort asks for this one's
    // length.
    if (!data.bublina_StartTime.exists()) return "bublina_StartTime is missing";
    const auto isShort = [&](const auto& array) {
        return !array.exists() || array.length() < data.bublina_StartTime.length();
    };
    if (isShort(data.bublina_who)) return "bublina_who is missing or too short";
    if (isShort(data.bublina_text)) return "bublina_text is missing or too short";
    if (isShort(data.bublina_textB)) return "bublina_textB is missing or too short";
    // Texts may outnumber the start times, but English may not outnumber Czech. With 10 start
    // times, 12 Czech and 12 English texts pass; 12 and 13 do not.
    if (data.bublina_textB.length() > data.bublina_text.length())
        return "bublina_text is too short";
    return {};
}

/// Writes beside `path` and then renames, so that a failure leaves an older file as it was.
std::error_code replaceFile(const std::filesystem::path& path, const std::string& content) {
    const auto draft = std::filesystem::path(path) += ".draft";
    std::ofstream stream(draft);
    stream << content;
    // Closing flushes the buffer, so a full disk may show in the stream's state only after this
    // line.
    stream.close();

    std::error_code error(stream ? 0 : errno, std::generic_category());
    if (stream) std::filesystem::rename(draft, path, error);
    std::error_code ignored;
    // Clears the draft left by a failure; after a successful rename there is nothing to remove.
    // The separate error code keeps this call from overwriting the result.
    std::filesystem::remove(draft, ignored);
    return error;
}

}  // namespace

void ExportData::setupExport(int _i) {
    currentLecture = _i;
    file = "Export_" + to_string(_i) + ".lesson";
    // The object is a singleton, so without these two resets a second export would follow the
    // first one's text or inherit its failure.
    writer.clear();
    m_failure.clear();
}

void ExportData::addHeader() {
    writeLine("import bublina.Component;");
    writeLine("public class Export_" + to_string(currentLecture) + " : Component");
    writeLine("{");
    writeLine("public void setUp()");
    writeLine("{");
}

void ExportData::addContent() {
    const Data& data = Data::In();
    m_failure = findIncompleteArray(data);
    if (!m_failure.empty()) return;

    const int bubbles = data.bublina_StartTime.length();
    const auto times = to_string(bubbles);
    const auto speakers = to_string(data.bublina_who.length());
    const auto czech = to_string(data.bublina_text.length());
    const auto english = to_string(data.bublina_textB.length());

    writeLine("int i = 0;");
    writeLine("//------- " + times + " /  / " + speakers + " / " + czech);
    writeLine("Data.In.bublina_StartTime = new float[" + times + "];");
    writeLine("Data.In.bublina_who = new int[" + speakers + "];");
    writeLine("Data.In.bublina_text = new string[" + czech + "];");
    writeLine(kRule);
    writeLine("i = 0;");
    writeLine("//------- " + english);
    writeLine("Data.In.bublina_textB = new string[" + english + "];");
    writeLine(kRule);
    // Each section has one line per start time, even where the arrays declared above are longer.
    writeSection(bubbles, speakerStatement);
    writeSection(bubbles, startTimeStatement);
    writeSection(bubbles, textStatement);
    writeLine();
    writeLine();
}

void ExportData::addFooter() {
    writeLine();
    writeLine("}");
    writeLine("}");
}

void ExportData::closeFile() {
    writeLine();
    if (m_failure.empty()) {
        if (const auto error = replaceFile(file, writer)) m_failure = error.message();
    }
    if (!m_failure.empty()) logError(fromUtf8("Cannot export " + file.string() + ": " + m_failure));
}

void ExportData::writeLine(std::string_view text) {
    writer.append(text).append("\n");
}

void ExportData::writeSection(int bubbles, std::string (*statement)(int bubble)) {
    // Starts at -1 because every line increments before it assigns: the line for bubble 0 moves
    // `i` to 0, the next one to 1.
    writeLine("i = -1;");
    for (int k = 0; k < bubbles; ++k) writeLine("/*" + to_string(k) + "*/i++;" + statement(k));
    writeLine(kRule);
}

}  // namespace bublina
