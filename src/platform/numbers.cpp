#include "platform/numbers.h"

#include <charconv>
#include <cmath>

namespace bublina {
namespace {

StringView trimmed(StringView text) {
    constexpr StringView kWhiteSpace = u" \t\n\v\f\r";
    const auto first = text.find_first_not_of(kWhiteSpace);
    if (first == StringView::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

template <class Number>
Number parseWhole(StringView text) {
    if (text.starts_with(u'+') && !text.starts_with(u"+-")) text.remove_prefix(1);
    const std::string ascii = toUtf8(text);
    const char* const end = ascii.data() + ascii.size();
    Number value{};
    const auto [stop, error] = std::from_chars(ascii.data(), end, value);
    return error == std::errc{} && stop == end ? value : Number{};
}

}  // namespace

int parseInteger(StringView text) {
    return parseWhole<int>(trimmed(text));
}

float parseDecimal(StringView text, const NumberFormat& format) {
    text = trimmed(text);
    const auto separator = text.find(format.decimalSeparator);
    String plain(text.substr(0, separator));
    if (!format.groupSeparator.empty()) plain = replaceAll(plain, format.groupSeparator, u"");
    if (plain.find(u'.') != String::npos) return 0;  // A point means nothing in this format.
    if (separator != StringView::npos) {
        plain.append(u".").append(text.substr(separator + format.decimalSeparator.size()));
    }
    const auto value = parseWhole<float>(plain);
    return std::isfinite(value) ? value : 0;
}

}  // namespace bublina
