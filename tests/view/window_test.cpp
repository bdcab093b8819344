#include <QFontMetricsF>
#include <QGuiApplication>

#include "trainer/dict_manager.h"
#include "view/window_fixture.h"
#include "words/dict_data.h"

namespace bublina {
namespace {

QString asShown(StringView text) {
    return QString::fromStdU16String(replaceAll(text, kLineBreak, u"\n"));
}

QString askedWord() {
    return asShown(dictData::In().getCorrectENG());
}

QString labelOf(const Bubble& bubble, const char* language) {
    return QString(bubble.speaker == kVavor ? "player/vavor/" : "player/doredavo/") + language;
}

TEST_F(Window, AConversationIsHeardAndReadInBothModesAndLanguages) {
    const auto bubbles = kBuiltInLessons[1];
    const auto waitUntilTyped = [this](const QString& label, StringView line) {
        waitUntil([&] { return text(label) == asShown(line); }, asShown(line));
    };
    inspect("start");
    click("start/begin");
    inspect("choice");
    click("choice/conversations");
    click("conversations/1");
    EXPECT_EQ(text("banner"), "Zapněte si zvuk, ať slyšíte výslovnost.");
    waitUntilTyped(labelOf(bubbles[1], "english"), bubbles[1].english);

    click("player/pause");
    EXPECT_FALSE(Mix_PlayingMusic());
    inspect("pause");
    click("player/play");
    EXPECT_TRUE(Mix_PlayingMusic());
    click("player/volume");
    EXPECT_NEAR(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2, 2);

    click("player/previous");
    click("player/mode");
    click("player/language");
    EXPECT_FALSE(find("player/vavor/english"));
    for (const Bubble& bubble : bubbles.first(3)) {
        item("player/hint");
        waitUntilTyped(labelOf(bubble, "czech"), bubble.czech);
        if (&bubble == &bubbles[2]) inspect("player");
        click("player/next");
    }

    const Bubble& last = bubbles[bubbles.size() - 2];
    while (Data::In().aSource->positionSeconds() < last.startSeconds) click("player/next");
    item("player/hint");
    click("player/next");
    click("player/back");
    EXPECT_FALSE(Mix_PlayingMusic());

    launch();
    click("start/begin");
    click("choice/conversations");
    EXPECT_EQ(item("conversations/1").property("detail"), "hotovo");
    EXPECT_EQ(item("conversations/2").property("detail"), "rozpracováno");
    inspect("conversations");
}

TEST_F(Window, WordsAreLearntKeptAndErased) {
    const auto openFirstRow = [this] {
        for (const char* name : {"start/begin", "choice/dictionary", "dictionary/0"}) click(name);
    };
    openFirstRow();
    inspect("trainer");
    const QString learnt = askedWord();
    const auto goToLearntWord = [&] {
        while (askedWord() != learnt) click("trainer/arrowNext");
    };
    type(learnt.toUpper());
    key(Qt::Key_Return);
    EXPECT_TRUE(find("trainer/right"));
    inspect("trainer-right");

    key(Qt::Key_Return);
    type("<b>no</b>");
    EXPECT_EQ(text("trainer/answer"), "<b>no</b>");
    click("trainer/check");
    EXPECT_TRUE(find("trainer/wrong"));
    EXPECT_EQ(text("trainer/answer"), askedWord());
    inspect("trainer-wrong");

    click("trainer/next");
    EXPECT_EQ(focused(), "trainer/answer");
    click("trainer/help");
    EXPECT_EQ(text("trainer/transcription"), asShown(dictData::In().getCorrectFonet()));

    launch();
    openFirstRow();
    goToLearntWord();
    EXPECT_TRUE(find("trainer/known"));
    key(Qt::Key_Escape);
    inspect("dictionary");
    click("dictionary/back");
    click("choice/settings");
    inspect("settings");
    click("settings/help");
    inspect("help");
    click("settings/closeHelp");
    click("settings/erase");
    inspect("erase");
    click("erase/confirm");

    openFirstRow();
    goToLearntWord();
    EXPECT_FALSE(find("trainer/known"));
    for (const char* name : {"trainer/back", "dictionary/back", "choice/back"}) click(name);
    QTimer::singleShot(0, &window(), [this] { key(Qt::Key_Escape); });
    QTimer::singleShot(30'000, &window(), [] { QCoreApplication::exit(EXIT_FAILURE); });
    EXPECT_EQ(QGuiApplication::exec(), EXIT_SUCCESS);
}

TEST_F(Window, TabAndSpaceReachTheLastRow) {
    for (const char* name : {"start/begin", "choice/dictionary", "dictionary/93"}) {
        for (int left = 100; left > 0 && focused() != name; --left) key(Qt::Key_Tab);
        ASSERT_EQ(focused(), name);
        key(Qt::Key_Space);
    }
    EXPECT_EQ(text("trainer/counter"), "1/22");
}

TEST_F(Window, TheLongestTextsFitTheSmallestWindow) {
    window().resize(window().minimumSize());
    settle();
    for (const char* name : {"start/begin", "choice/conversations", "conversations/0"}) click(name);
    click("player/pause");
    // At full size: a label that had to shrink would change its letters in mid-typing.
    const QQuickItem& label = item("player/vavor/english");
    const QFontMetricsF metrics(label.property("font").value<QFont>());
    for (const auto bubbles : kBuiltInLessons) {
        for (const Bubble& bubble : bubbles) {
            for (const QString& shown : {asShown(bubble.czech), asShown(bubble.english)}) {
                EXPECT_LE(metrics.size(0, shown).width(), label.width()) << qPrintable(shown);
            }
        }
    }
    Data::In().tx1B->text =
        u"Would you like some more wine <br>or a glass of mineral water <br>later?";
    waitUntil([&] { return text("player/vavor/english").endsWith("later?"); }, "the long bubble");
    inspect("longest-bubble");

    for (const char* name : {"player/back", "conversations/back", "choice/dictionary",
                             "dictionary/0", "trainer/help"}) {
        click(name);
    }
    const auto longest = [](StringView WordRecord::*field) {
        const auto length = [=](const WordRecord& word) { return (word.*field).size(); };
        return std::ranges::max(kWordRecords, {}, length).*field;
    };
    DictManager::In().txCze->text = longest(&WordRecord::czech);
    DictManager::In().txFonetic->text = longest(&WordRecord::transcription);
    DictManager::In().txEng2->setText(longest(&WordRecord::english));
    waitUntil([&] { return text("trainer/prompt") == asShown(longest(&WordRecord::czech)); },
              "text");
    inspect("longest-word");
}

}  // namespace
}  // namespace bublina
