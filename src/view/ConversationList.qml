LessonList {
    screen: "conversations"
    title: "Konverzace"
}
