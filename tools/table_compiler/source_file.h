/// Reading a source of the course text line by line, and complaining about it as a compiler does.
#pragma once

#include <charconv>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace bublina::table_compiler {

/// Its message is "<file>:<line>: error: <reason>".
class SourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SourceFile {
public:
    SourceFile(std::string name, std::string_view content);
    static SourceFile read(const std::filesystem::path& path);

    bool atEnd() const { return m_linesRead == m_lines.size(); }
    /// Fails at the end of the file, and on a line that is not UTF-8.
    std::string_view nextLine();

    /// Blames the line read last.
    [[noreturn]] void fail(const std::string& reason) const;

    /// Takes a number off the front of `text`.
    template <class Number>
    Number takeNumber(std::string_view& text) const {
        Number value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc{}) fail("expected a number at: " + std::string(text));
        text.remove_prefix(static_cast<std::size_t>(end - text.data()));
        return value;
    }

private:
    std::string m_name;
    std::vector<std::string> m_lines;
    std::size_t m_linesRead = 0;
};

/// A C++ literal of UTF-16 text. Nothing in the text can end the literal early.
std::string cppLiteral(std::string_view utf8);

}  // namespace bublina::table_compiler
