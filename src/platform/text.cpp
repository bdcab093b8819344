#include "platform/text.h"

#include <bit>

namespace bublina {
namespace {

using namespace std::string_view_literals;

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kAstralPlanes = 0x10000;

bool isSurrogate(char32_t code, char32_t half) {
    return code >= half && code < half + 0x400;
}

char32_t validOrReplacement(char32_t code) {
    const bool valid = code <= 0x10FFFF && !isSurrogate(code, kHighSurrogates) &&
                       !isSurrogate(code, kLowSurrogates);
    return valid ? code : kReplacement;
}

void appendUtf16(String& text, char32_t code) {
    code = validOrReplacement(code);
    if (code < kAstralPlanes) {
        text += static_cast<char16_t>(code);
        return;
    }
    text += static_cast<char16_t>(kHighSurrogates + ((code - kAstralPlanes) >> 10));
    text += static_cast<char16_t>(kLowSurrogates + (code & 0x3FF));
}

void appendUtf8(std::string& bytes, char32_t code) {
    constexpr char32_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    code = validOrReplacement(code);
    int trailing = (code >= 0x80) + (code >= 0x800) + (code >= kAstralPlanes);
    bytes += static_cast<char>(kLeadMarks[trailing] | code >> 6 * trailing);
    while (trailing-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3F));
}

/// Takes one code point off the front of `bytes`.
char32_t takeUtf8(std::string_view& bytes) {
    constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, kAstralPlanes};
    const auto lead = static_cast<unsigned char>(bytes.front());
    bytes.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7Fu >> length);
    for (int taken = 1; taken < length; ++taken) {
        if (bytes.empty() || (bytes.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | static_cast<char32_t>(bytes.front() & 0x3F);
        bytes.remove_prefix(1);
    }
    return code >= kSmallestOfLength[length] ? code : kReplacement;
}

String fromWideUnits(std::string_view bytes, std::size_t unitBytes, std::endian order) {
    String text;
    for (; bytes.size() >= unitBytes; bytes.remove_prefix(unitBytes)) {
        char32_t unit = 0;
        for (std::size_t i = 0; i < unitBytes; ++i) {
            const char byte = bytes[order == std::endian::big ? i : unitBytes - 1 - i];
            unit = unit << 8 | static_cast<unsigned char>(byte);
        }
        if (unitBytes == sizeof(char16_t)) {
            text += static_cast<char16_t>(unit);
        } else {
            appendUtf16(text, unit);
        }
    }
    if (!bytes.empty()) appendUtf16(text, kReplacement);
    return text;
}

}  // namespace

String fromUtf8(std::string_view bytes) {
    String text;
    while (!bytes.empty()) appendUtf16(text, takeUtf8(bytes));
    return text;
}

std::string toUtf8(StringView text) {
    std::string bytes;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (isSurrogate(code, kHighSurrogates) && i + 1 < text.size() &&
            isSurrogate(text[i + 1], kLowSurrogates)) {
            code = kAstralPlanes + ((code - kHighSurrogates) << 10) + (text[++i] - kLowSurrogates);
        }
        appendUtf8(bytes, code);
    }
    return bytes;
}

String decodeTextFile(std::string_view bytes) {
    // A mark is one unit long. UTF-32 comes first: its little-endian mark begins with UTF-16's.
    constexpr std::pair<std::string_view, std::endian> kWideMarks[] = {
        {"\xFF\xFE\0\0"sv, std::endian::little},
        {"\0\0\xFE\xFF"sv, std::endian::big},
        {"\xFF\xFE"sv, std::endian::little},
        {"\xFE\xFF"sv, std::endian::big},
    };
    constexpr auto kUtf8Mark = "\xEF\xBB\xBF"sv;

    for (const auto& [mark, order] : kWideMarks) {
        if (bytes.starts_with(mark)) {
            return fromWideUnits(bytes.substr(mark.size()), mark.size(), order);
        }
    }
    return fromUtf8(bytes.starts_with(kUtf8Mark) ? bytes.substr(kUtf8Mark.size()) : bytes);
}

String toText(int number) {
    return fromUtf8(std::to_string(number));
}

String toText(bool flag) {
    return flag ? u"True" : u"False";
}

String replaceAll(StringView text, StringView from, StringView to) {
    String result;
    for (auto at = text.find(from); at != StringView::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<String> split(StringView text, char16_t separator) {
    std::vector<String> fields(1);
    for (const char16_t c : text) {
        if (c == separator) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

}  // namespace bublina
