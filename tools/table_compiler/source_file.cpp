/*
 * Splits a source into lines, hands them out one at a time with a running count that error
 * messages use, and writes text as C++ literals.
 */
#include "table_compiler/source_file.h"

#include <fstream>
#include <iomanip>
#include <sstream>

#include "platform/text.h"

namespace bublina::table_compiler {

SourceFile::SourceFile(std::string name, std::string_view content) : m_name(std::move(name)) {
    std::istringstream stream{std::string(content)};
    for (std::string line; std::getline(stream, line);) {
        // Files with CRLF line ends then match the same expected text.
        if (line.ends_with('\r')) line.pop_back();
        m_lines.push_back(line);
    }
}

SourceFile SourceFile::read(const std::filesystem::path& path) {
    std::ifstream stream(path);
    if (!stream) throw SourceError(path.string() + ":1: error: cannot read the file");
    return {path.string(), std::string(std::istreambuf_iterator(stream), {})};
}

std::string_view SourceFile::nextLine() {
    if (atEnd()) fail("the file ends too early");
    // The count goes up before the check below, so fail names this line, and the first line is 1.
    const std::string& line = m_lines[m_linesRead++];
    if (toUtf8(fromUtf8(line)) != line) fail("the line is not valid UTF-8");
    return line;
}

void SourceFile::fail(const std::string& reason) const {
    throw SourceError(m_name + ":" + std::to_string(m_linesRead) + ": error: " + reason);
}

std::string cppLiteral(std::string_view utf8) {
    std::ostringstream literal;
    literal << "u\"" << std::oct << std::setfill('0');
    for (const char c : utf8) {
        // "?" could form a trigraph.
        if (c == '"' || c == '\\' || c == '?' || static_cast<unsigned char>(c) < ' ') {
            // An octal escape ends after three digits, so a digit that follows stays separate: a
            // quote and then 1 become \0421. setw holds for one output only.
            literal << '\\' << std::setw(3) << int{c};
        } else {
            literal << c;
        }
    }
    literal << '"';
    return literal.str();
}

}  // namespace bublina::table_compiler
