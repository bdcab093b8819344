// The committed recordings, as the app's own audio code hears them.

#include <cmath>
#include <thread>

#include "host/file_resources.h"
#include "support/course.h"
#include "words/word_table.h"

namespace bublina {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr int kWindowsPerSecond = 100;
const fs::path kRecordings = kSourceFolder / "assets/recordings";

/// The start, in seconds, of every hundredth of a second that is louder than -50 dBFS.
std::vector<double> audibleMoments(std::span<const std::int16_t> samples) {
    // One window is a hundredth of a second of samples. Positions become seconds by the sample
    // rate alone, which holds for one channel.
    constexpr std::size_t kWindow = SdlAudio::kSampleRate / kWindowsPerSecond;
    // -50 dB is a factor of 10^(-50/20) = 0.00316, so a window counts as audible when its root
    // mean square exceeds about 103.5 of 32768.
    constexpr double kThreshold = 32768 * 0.00316;
    std::vector<double> moments;
    int peak = 0;
    // A remainder shorter than a window is left out, both for loudness and for the peak.
    for (std::size_t at = 0; at + kWindow <= samples.size(); at += kWindow) {
        double energy = 0;
        for (const int sample : samples.subspan(at, kWindow)) {
            // One square is at most 32768² = 1,073,741,824 and fits an int, but two such squares
            // would not, so the sum is a double.
            energy += sample * sample;
            peak = std::max(peak, std::abs(sample));
        }
        if (std::sqrt(energy / kWindow) > kThreshold) {
            moments.push_back(double(at) / SdlAudio::kSampleRate);
        }
    }
    // The samples were widened to int, so -32768 gives a peak of 32768 and counts as clipped too.
    EXPECT_LT(peak, 32767) << "clipped";
    return moments;
}

std::vector<double> audibleMoments(AudioClip& clip) {
    // The cast throws if the clip is not a Recording. `alen` counts bytes, two to a sample, and
    // the result holds plain numbers that do not depend on the chunk.
    const auto chunk = dynamic_cast<Recording&>(clip).decode();
    if (!chunk) throw std::runtime_error(Mix_GetError());
    return audibleMoments({reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / 2});
}

class Recordings : public testing::Test {
protected:
    Recordings() { openMixer("dummy"); }
    // A test that provokes an error must remove it with takeErrors(), or it fails here.
    void TearDown() override { EXPECT_THAT(log.errors, IsEmpty()); }

    void openMixer(const char* driver) {
        // SDL picks its driver when audio is initialised, so the variable has to be set before the
        // new mixer is built.
        mixer.reset();
        setenv("SDL_AUDIODRIVER", driver, 1);
        mixer.emplace(log);
    }

    /// How many seconds of sound SDL's disk driver receives from `play`.
    double secondsHeard(const std::function<void()>& play) {
        const TempFolder folder;
        const fs::path output = folder.path() / "output.raw";
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        openMixer("disk");
        play();
        while (Mix_PlayingMusic() || Mix_Playing(-1)) std::this_thread::sleep_for(10ms);
        // Closing the mixer ends the disk driver's writing, so the file is complete before it is
        // read.
        mixer.reset();
        const std::string bytes = readFile(output);
        const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.data());
        // Counts loud windows rather than elapsed time: 50 of them make 0.5 seconds, and silence
        // adds nothing.
        return double(audibleMoments({samples, bytes.size() / 2}).size()) / kWindowsPerSecond;
    }

    // Declared before `mixer`, which is constructed with it, so that it is destroyed later.
    FakeLog log;
    std::optional<SdlAudio> mixer;
    FileResources files{kRecordings, {}};
};

TEST_F(Recordings, EveryWordHasOneTrimmedFileAndNoneIsLeftOver) {
    std::set<StringView> names;
    // The set counts a recording once even if several records name it, which the comparison with
    // the number of files relies on.
    for (const WordRecord& word : kWordRecords) names.insert(word.recording);
    for (const StringView name : names) {
        SCOPED_TRACE(toUtf8(name));
        const auto clip = files.namedClip(name);
        ASSERT_TRUE(clip);
        const auto moments = audibleMoments(*clip);
        // Ten windows are 0.1 seconds of sound. The assertion also guards front() and back(),
        // which need a non-empty vector.
        ASSERT_GE(moments.size(), 10u);
        EXPECT_GT(moments.front(), 0);
        EXPECT_LT(moments.front(), 0.2);
        // A quiet last sound, such as "th", must have died away before the file's own fade.
        EXPECT_GT(clip->lengthSeconds() - moments.back(), 0.06);
        // back() is the start of the last loud window, so these limits include its own 0.01
        // seconds: 0.06 means 0.05 seconds of quiet.
        EXPECT_LT(clip->lengthSeconds() - moments.back(), 0.25);
    }
    // Each name was found above, so equal counts mean that no file is left over.
    EXPECT_EQ(std::distance(fs::directory_iterator(kRecordings / "words"), {}), std::ssize(names));
    EXPECT_EQ(std::distance(fs::directory_iterator(kRecordings / "lessons"), {}), kLessonCount);
}

TEST_F(Recordings, EveryConversationSpeaksWhereItsBubblesAre) {
    for (int n = 0; n < kLessonCount; ++n) {
        SCOPED_TRACE("lesson " + std::to_string(n));
        const auto bubbles = kBuiltInLessons[n];
        const float closing = bubbles.back().startSeconds;
        AudioClip& clip = *files.lessonRecording(n);
        // The closing bubble marks the end of the talk, and the file runs a quarter of a second
        // longer: lesson 0 closes at 53.06816 and lasts about 53.318 seconds.
        EXPECT_NEAR(clip.lengthSeconds(), closing + 0.25, 0.005);

        const auto moments = audibleMoments(clip);
        ASSERT_FALSE(moments.empty());
        EXPECT_GT(moments.front(), bubbles.front().startSeconds);
        EXPECT_GE(closing - moments.back(), 0.06);
        EXPECT_LE(closing - moments.back(), 0.6);
        // No two neighbouring audible moments may lie more than 2 seconds apart, so a long gap
        // inside a conversation fails.
        EXPECT_EQ(std::ranges::adjacent_find(moments, [](auto a, auto b) { return b - a > 2; }),
                  moments.end());
        for (const Bubble& bubble : bubbles) {
            // Besides the closing bubble itself, this skips bubble 17 of lesson 8 and bubble 20 of
            // lesson 9: both start at 49.51618, after closings at 40.68612 and 47.13837.
            if (bubble.startSeconds >= closing) continue;
            // Looking from just before the bubble also shows that the line before it has ended.
            const auto onset = std::ranges::lower_bound(moments, bubble.startSeconds - 0.02);
            ASSERT_NE(onset, moments.end());
            EXPECT_GE(*onset - bubble.startSeconds, 0.06) << toUtf8(bubble.english);
            EXPECT_LE(*onset - bubble.startSeconds, 0.15) << toUtf8(bubble.english);
        }
    }
}

TEST_F(Recordings, ReachTheOutputAtTheChosenVolume) {
    const auto lastLine = [this](float volume) {
        mixer->setStreamVolume(volume);
        // Bubble 27 starts at 51.35135, so about 2 seconds are played instead of the whole
        // conversation.
        mixer->startStream(*files.lessonRecording(0), kBuiltInLessons[0][27].startSeconds);
    };
    EXPECT_GT(secondsHeard([&] { lastLine(1); }), 0.5);
    EXPECT_EQ(secondsHeard([&] { lastLine(0); }), 0);
    // The stream's volume must not silence single sounds, which bring their own.
    EXPECT_GT(secondsHeard([&] {
                  mixer->setStreamVolume(0);
                  mixer->playOnce(*files.namedClip(u"about"), 1);
              }),
              0.2);
}

TEST_F(Recordings, EachConversationStreamsItsOwn) {
    // The second stream starts while the first may still be playing. With nullptr, SDL_mixer
    // reports on the current music, so a stale stream would show the wrong length.
    for (const int n : {22, 16}) {
        AudioClip& clip = *files.lessonRecording(n);
        mixer->startStream(clip, 0);
        EXPECT_FLOAT_EQ(Mix_MusicDuration(nullptr), clip.lengthSeconds());
    }
}

TEST_F(Recordings, PlayOnSilentlyWithoutASoundDevice) {
    openMixer("no such driver");
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("playing silently")));

    AudioClip& clip = *files.lessonRecording(0);
    // Starting one second before the end keeps the real wait short. The silent stream must still
    // advance and finish, or the closing loop would not end.
    const float from = clip.lengthSeconds() - 1;
    mixer->startStream(clip, from);
    EXPECT_GE(mixer->streamSeconds(), from - 0.001f);
    while (mixer->streamSeconds()) std::this_thread::sleep_for(10ms);
}

TEST_F(Recordings, ADamagedOneIsReported) {
    const TempFolder folder;
    writeFile(folder.path() / "bad.opus", "not Opus");
    Recording damaged(folder.path() / "bad.opus");
    // A damaged stream throws to its caller, while playOnce() must only log, so exactly one
    // message is expected.
    EXPECT_THROW(mixer->startStream(damaged, 0), PlatformError);
    mixer->playOnce(damaged, 1);
    EXPECT_THAT(log.takeErrors(), ElementsAre(HasSubstr("bad.opus")));
}

}  // namespace
}  // namespace bublina
