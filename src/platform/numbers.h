/// Reads numbers as people write them. Whatever does not parse reads as 0.
#pragma once

#include "platform/text.h"

namespace bublina {

struct NumberFormat {
    String decimalSeparator = u".";
    String groupSeparator = u",";
};

/// Accepts white space around the number and a leading sign.
int parseInteger(StringView text);

/// Also accepts group separators and an exponent. A value that is not finite does not parse.
float parseDecimal(StringView text, const NumberFormat& format);

}  // namespace bublina
