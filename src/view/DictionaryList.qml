LessonList {
    screen: "dictionary"
    title: "Slovník"
}
