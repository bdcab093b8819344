/// What the lessons are about.
#pragma once

#include "platform/text.h"

namespace bublina {

/// The number and the topic, such as "3. Čísla a čas". `lesson` is a lesson number of the word
/// table; conversation n has the number n + 1.
String lessonCaption(int lesson);

/// Whether the lesson holds the words of an earlier one.
bool isRepeatedLesson(int lesson);

StringView courseTitle(int course);

}  // namespace bublina
