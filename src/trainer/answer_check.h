/// Judging a typed answer.
#pragma once

#include "platform/text.h"

namespace bublina {

/// Letter case, dots, line ends and tabs do not count. An answer that is too long loses its last
/// character: for text from the answer field that is the field's zero-width space, so a learner's
/// surplus letter is not forgiven.
bool answerMatches(StringView answer, StringView expected);

}  // namespace bublina
