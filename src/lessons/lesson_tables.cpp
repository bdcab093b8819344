/*
 * Copies built-in bubble tables into the shared arrays of Data and finds the table for a lesson
 * number. Each lesson is a type of its own, so a number known only at run time is compared with
 * every compile-time one. setVals looks for the table on its own object.
 */
#include "lessons/lesson_tables.h"

#include "core/data.h"

namespace bublina {
namespace {

/// Calls `visit.operator()<Lesson>()` for every lesson.
template <class Visitor>
void forEachLesson(Visitor visit) {
    // The fold runs in ascending order, from 0 to kLessonCount - 1.
    [&]<int... Lessons>(std::integer_sequence<int, Lessons...>) {
        (visit.template operator()<Lessons>(), ...);
    }
    (std::make_integer_sequence<int, kLessonCount>{});
}

}  // namespace

void loadBubbles(std::span<const Bubble> bubbles) {
    Data& data = Data::In();
    const int count = static_cast<int>(bubbles.size());
    data.bublina_StartTime = Array<float>(count);
    data.bublina_who = Array<int>(count);
    data.bublina_text = Array<String>(count);
    data.bublina_textB = Array<String>(count);

    for (int k = 0; const Bubble& bubble : bubbles) {
        data.bublina_who[k] = bubble.speaker;
        data.bublina_StartTime[k] = bubble.startSeconds;
        data.bublina_text[k] = bubble.czech;
        data.bublina_textB[k] = bubble.english;
        ++k;
    }
}

void DoParse::setVals(int _i) {
    // At most one lesson matches; a number outside the range loads nothing and leaves Data as it
    // was.
    forEachLesson([&]<int Lesson> {
        if (Lesson == _i) object().find<Export_<Lesson>>()->setUp();
    });
}

void addLessonTables(SceneObject& loader) {
    forEachLesson([&]<int Lesson> { loader.add<Export_<Lesson>>(); });
}

}  // namespace bublina
