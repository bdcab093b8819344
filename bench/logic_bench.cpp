// The logic with the real store and the real audio code, without a window.

#include <QCoreApplication>

#include "bench.h"
#include "core/app_manager.h"
#include "core/data.h"
#include "core/save.h"
#include "host/app.h"
#include "lessons/lesson_tables.h"
#include "words/dict_data.h"

namespace bublina {
namespace {

// The length of a Course frame and also the step of the audio position, so scene and recording
// advance together.
constexpr double kFrameSeconds = 1.0 / 60;

/// Does all the mixer's work, but tells the position by the frames, so an hour need not take one.
struct HurriedAudio : Audio {
    explicit HurriedAudio(Log& log) : mixer(log) {}

    void startStream(AudioClip& clip, float fromSeconds) override {
        mixer.startStream(clip, position = fromSeconds);
    }
    // The mixer is asked so that its work counts, but its answer is dropped. Each call moves the
    // position on by 1/60 s, so 60 calls make one second of recording, and the result is never
    // empty.
    std::optional<float> streamSeconds() override {
        mixer.streamSeconds();
        return position += float(kFrameSeconds);
    }
    void stopStream() override { mixer.stopStream(); }
    void setStreamVolume(float volume) override { mixer.setStreamVolume(volume); }
    void playOnce(AudioClip& clip, float volume) override { mixer.playOnce(clip, volume); }

    SdlAudio mixer;
    float position = 0;
};

// The course run without a window. Members are built in the order written: the log comes first
// because others refer to it, and the runtime last because it takes them all. The road is pressed
// in the constructor's body, when all of them exist.
struct Course {
    explicit Course(std::initializer_list<const char*> road) {
        for (const char* button : road) press(button);
    }
    void frame() { runtime.runFrame(kFrameSeconds); }
    void press(const std::string& button) {
        runtime.press(button);
        frame();
    }

    StrictLog log;
    SqlitePreferences preferences{defaultProgressFile(), log};
    HurriedAudio audio{log};
    FileResources resources{recordingFolder(), {}};
    QtDevice device{log};
    QtCulture culture;
    Random random;
    Runtime runtime{{preferences, audio, resources, device, culture, random, log},
                    [](Scene& scene) { buildCourseScene(scene, {}); }};
};

/// Times the frame of a press on `button`. `prepare` runs before each, off the clock.
void timePress(benchmark::State& state, Course& course, const std::string& button,
               const std::function<void()>& prepare) {
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        // Lets the scene take in what `prepare` has changed, so that work is not charged to the
        // timed press.
        course.frame();
        state.ResumeTiming();
        course.press(button);
    }
}

void frameWhilePlaying(benchmark::State& state) {
    Course course{"start/begin", "choice/conversations", "conversations/0"};
    for (auto _ : state) course.frame();
}
BENCHMARK(frameWhilePlaying)->Unit(benchmark::kMicrosecond);

void startLesson(benchmark::State& state) {
    Course course{"start/begin", "choice/conversations", "conversations/0"};
    timePress(state, course, "player/next", [] {
        Save::In().resetBtnStatus();  // So that every start has something to store.
        // The reset touches only the stored statuses. A lesson start knows a fresh lesson by its
        // button's sprite, so the looks must be brought back too.
        Save::In().setUpButtons();
    });
}
BENCHMARK(startLesson)->Unit(benchmark::kMillisecond);

void openLongestRow(benchmark::State& state) {
    Course course{"start/begin", "choice/dictionary"};
    timePress(state, course, "dictionary/9", [&] {
        course.press("trainer/back");
        course.preferences.clear();
    });
}
BENCHMARK(openLongestRow)->Unit(benchmark::kMillisecond)->MinTime(0.05);

void checkWord(benchmark::State& state) {
    Course course{"start/begin", "choice/dictionary", "dictionary/9"};
    timePress(state, course, "trainer/check", [&] {
        course.press("trainer/next");
        course.preferences.clear();
        // Comes after the step to the next word, so the answer typed is the right one for the word
        // that the timed press checks.
        course.runtime.edit("trainer/answer", String(dictData::In().getCorrectENG()));
    });
}
BENCHMARK(checkWord)->Unit(benchmark::kMillisecond);

void eraseEverything(benchmark::State& state) {
    Course course{};
    timePress(state, course, "erase/confirm", [&] {
        course.runtime.runFrame(1);  // Past the reload of the erase before.
        course.preferences.clear();
        // Marks each word of the course known and shown, so every timed erase has the same full
        // progress to undo.
        for (const WordRecord& word : kWordRecords) {
            Save::In().setWordStatus(word.id);
            Save::In().setWordVisStatus(word.id);
        }
        AppManager::In().setWinCONFIRMDELETE();
    });
}
BENCHMARK(eraseEverything)->Unit(benchmark::kMillisecond);

void playTheCourseTenTimes(benchmark::State& state) {
    Course course{"start/begin", "choice/conversations", "conversations/0"};
    // One lap: the first loop waits for lesson 0 to give way, the second for the lessons after it
    // to lead back to 0.
    const auto playThrough = [&] {
        while (Data::In().currentTrack == 0) course.frame();
        while (Data::In().currentTrack != 0) course.frame();
    };
    // An uncounted lap, so what is allocated once and then kept does not show as growth. The
    // counter is the total for ten laps, not for one.
    playThrough();
    const double before = heapKiB();
    for (auto _ : state) playThrough();
    state.counters["heap_growth_KiB"] = heapKiB() - before;
}
BENCHMARK(playTheCourseTenTimes)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace bublina
