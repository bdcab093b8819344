import Bublina

LessonList {
    screen: "dictionary"
    title: "Slovník"
}
