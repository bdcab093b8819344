/*
 * Supplies the captions for the lesson lists. A lesson that repeats another has no topic of its
 * own: its number is first traced back to the original, whose topic is then looked up. Both tables
 * are read with at(), so an unknown number throws std::out_of_range and gives no empty caption.
 */
#include "scene/lesson_titles.h"

#include <map>

namespace bublina {
namespace {

// Keyed by the number the learner sees, from 1. There are no entries for 37 and 38, which borrow
// the topics of 1 and 2.
const std::map<int, StringView> kTopics = {
    {1, u"Seznámení"},
    {2, u"Co umíš?"},
    {3, u"Čísla a čas"},
    {4, u"Rodina"},
    {5, u"Můj den"},
    {6, u"V kavárně"},
    {7, u"Nový byt"},
    {8, u"Cesta městem"},
    {9, u"Plány na víkend"},
    {10, u"Na trhu"},
    {11, u"Oblečení"},
    {12, u"Sport a koníčky"},
    {13, u"Počasí"},
    {14, u"Povolání"},
    {15, u"U lékaře"},
    {16, u"Vzhled a povaha"},
    {17, u"Vaříme"},
    {18, u"V restauraci"},
    {19, u"Úklid a zahrada"},
    {20, u"Zvířata a příroda"},
    {21, u"Na nádraží"},
    {22, u"Telefonování"},
    {23, u"Na poště"},
    {24, u"Oslava narozenin"},
    {25, u"V hotelu"},
    {26, u"Cesta letadlem"},
    {27, u"V bance"},
    {28, u"Film a divadlo"},
    {29, u"Počítač a internet"},
    {30, u"Škola a studium"},
    {31, u"Zážitky z dovolené"},
    {32, u"Porucha auta"},
    {33, u"Na policii"},
    {34, u"Pracovní pohovor"},
    {35, u"Životní prostředí"},
    {36, u"Plány a sny"},
    {39, u"Nepravidelná slovesa"},
    {40, u"Předložky"},
    {41, u"Frázová slovesa"},
    {42, u"Protiklady"},
    {43, u"Pocity"},
    {44, u"Tázací slova"},
    {45, u"Množství"},
    {46, u"Zrádná slova"},
    {47, u"Způsobová slovesa"},
    {48, u"Místa ve městě"},
    {49, u"Večer doma"},
    {50, u"Na cestách"},
    {51, u"Země a národnosti"},
    {52, u"Spojky a příslovce"},
    {53, u"Dopisy a zkratky"},
    {54, u"Zdvořilostní fráze"},
};

// The keys are the course values of the word table, so a course added there needs a title here.
const std::map<int, StringView> kCourses = {
    {17, u"Základní kurz"},
    {21, u"Rychlé opakování"},
    {24, u"Velké opakování"},
};

/// Lessons 37 and 38 repeat the first two; from 61 on, each repeats the one 60 before it.
int originalOf(int lesson) {
    // Lesson 38 gives 2 and lesson 75 gives 15, while lesson 54 stays itself.
    if (lesson == 37 || lesson == 38) return lesson - 36;
    return lesson > 60 ? lesson - 60 : lesson;
}

}  // namespace

// Keeps the lesson's own number beside the original's topic: lesson 61 becomes "61. Seznámení".
String lessonCaption(int lesson) {
    return toText(lesson) + u". " + String(kTopics.at(originalOf(lesson)));
}

bool isRepeatedLesson(int lesson) {
    return originalOf(lesson) != lesson;
}

// The view points to a string literal, so it stays valid for the whole run.
StringView courseTitle(int course) {
    return kCourses.at(course);
}

}  // namespace bublina
