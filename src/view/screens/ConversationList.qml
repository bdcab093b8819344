import Bublina

LessonList {
    screen: "conversations"
    title: "Konverzace"
}
