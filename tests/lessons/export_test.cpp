#include "host/options.h"
#include "lessons/export_data.h"
#include "support/course.h"
#include "table_compiler/lesson_source.h"

namespace bublina {
namespace {

namespace fs = std::filesystem;

class Export : public Course {
protected:
    Export() { fs::current_path(folder.path()); }
    ~Export() override { fs::current_path(m_workingFolder); }

private:
    fs::path m_workingFolder = fs::current_path();
};

TEST_F(Export, GivesEveryBuiltInSourceByteForByte) {
    launch(parseOptions(std::array{"--export"}).scene);
    for (int n = 0; n < kLessonCount; ++n) {
        const std::string name = "Export_" + std::to_string(n) + ".lesson";
        writeFile(name, std::string(100'000, 'x'));
        openConversation(n);
        EXPECT_EQ(readFile(name), readFile(kSourceFolder / "src/lessons/tables" / name));
    }
}

TEST_F(Export, TakesAPairOfScriptsToTheTableCompiler) {
    const std::string hostile = R"(Say "hi\" ??/)";
    const auto script = [](const std::string& text) {
        return scriptBubble(1, "Zurozede", "0,5", text) + scriptBubble(2, "Vavor", "2,25", " ");
    };
    culture.format = {u",", u" "};
    resources.setScripts(5, script("Řekni\nahoj"), script(hostile));
    launch({.readScripts = true, .exportLessons = true});
    openConversation(5);
    pass(2);
    EXPECT_EQ(text("player/doredavo/czech"), u"Řekni<br>ahoj");
    EXPECT_EQ(text("player/doredavo/english"), fromUtf8(hostile));

    using namespace table_compiler;
    using testing::FieldsAre;
    EXPECT_THAT(parseLesson(SourceFile::read("Export_5.lesson"), 5),
                ElementsAre(FieldsAre(0.5f, kDoredavo, "Řekni<br>ahoj", hostile),
                            FieldsAre(2.25f, kVavor, " ", " ")));
}

TEST_F(Export, AFailureIsExplainedAndKeepsTheOlderFile) {
    const std::string one = scriptBubble(1, "Vavor", "1", "A");
    const std::string two = one + scriptBubble(2, "Vavor", "2", " ");
    resources.setScripts(0, two, one);
    resources.setScripts(1, two, two);
    resources.setScripts(2, one, two);
    fs::create_directories("Export_1.lesson.draft/in-the-way");
    launch({.readScripts = true, .exportLessons = true});

    for (int n = 0;
         const char* reason : {"too short", "Is a directory", "too short", "script is missing"}) {
        const std::string name = "Export_" + std::to_string(n) + ".lesson";
        writeFile(name, "older");
        openConversation(n++);
        EXPECT_THAT(log.takeErrors(), testing::Contains(HasSubstr(reason)));
        EXPECT_EQ(readFile(name), "older");
        EXPECT_TRUE(audio.isSounding());
    }
}

}  // namespace
}  // namespace bublina
