/// Text is UTF-16 everywhere, and a length counts 16-bit units. UTF-8 is for files, the log and
/// the store.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bublina {

using String = std::u16string;
using StringView = std::u16string_view;

/// The only markup a label knows.
inline constexpr StringView kLineBreak = u"<br>";

/// Both conversions put U+FFFD in the place of anything malformed.
String fromUtf8(std::string_view bytes);
std::string toUtf8(StringView text);

/// Reads a text file: UTF-8, unless a byte-order mark names UTF-16 or UTF-32.
String decodeTextFile(std::string_view bytes);

String toText(int number);
String toText(bool flag);  ///< "True" or "False".

/// Replaces from left to right, without overlaps. `from` must not be empty.
String replaceAll(StringView text, StringView from, StringView to);

/// Splits at every separator; empty fields count.
std::vector<String> split(StringView text, char16_t separator);

}  // namespace bublina
