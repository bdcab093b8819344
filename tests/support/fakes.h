/// Ports that a test can steer and look into.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "lessons/lesson_tables.h"
#include "platform/ports.h"

namespace bublina {

struct FakeClip : AudioClip {
    float lengthSeconds() override { return seconds; }

    String name;
    float seconds = 1;
};

/// Plays by the hand clock.
struct FakeAudio : Audio {
    // Replaces whatever was playing. The length is read here, so changing the clip's seconds later
    // affects only the next stream.
    void startStream(AudioClip& clip, float fromSeconds) override {
        position = fromSeconds;
        length = clip.lengthSeconds();
    }
    void stopStream() override { position.reset(); }
    std::optional<float> streamSeconds() override { return position; }
    void setStreamVolume(float value) override { volume = value; }
    void playOnce(AudioClip& clip, float) override {
        // The cast throws std::bad_cast for a clip that did not come from these fakes. The volume
        // is ignored.
        oneShots.push_back(dynamic_cast<FakeClip&>(clip).name);
    }

    void advance(double seconds) {
        // Reaching the end clears the position, so a finished stream looks like a stopped one: at
        // 1.9 of 2 seconds, a step of 0.2 leaves nothing sounding. Without a stream, time passes
        // with no effect.
        if (position && (*position += seconds) >= length) position.reset();
    }
    bool isSounding() const { return position.has_value(); }

    // Empty while nothing sounds. It is a double so that many small frames add up with little
    // rounding error, and it is narrowed to float when the program asks.
    std::optional<double> position;
    float length = 0;
    float volume = 1;
    std::vector<String> oneShots;
};

struct FakeResources : Resources {
    FakeResources() {
        for (std::size_t n = 0; n < lessons.size(); ++n) {
            // The recording outlasts the start of the closing entry by a quarter of a second, so
            // the clock can reach that point before the sound ends.
            lessons[n].seconds = kBuiltInLessons[n].back().startSeconds + 0.25f;
        }
    }

    Ref<AudioClip> lessonRecording(int lesson) override { return lessons.at(lesson); }
    Ref<AudioClip> namedClip(StringView name) override {
        if (!hasWords) return {};
        // A single clip stands for every word and is renamed on each request. FakeAudio copies the
        // name when it plays, so earlier entries in oneShots keep theirs.
        word.name = name;
        return word;
    }
    Ref<TextResource> namedText(StringView name) override {
        const auto found = texts.find(String(name));
        // An unknown name gives an empty reference, as a missing resource would.
        return found == texts.end() ? Ref<TextResource>() : found->second;
    }

    void setScripts(int lesson, const std::string& czech, const std::string& english) {
        // Creates the entry or overwrites the bytes of one set earlier.
        texts[toText(lesson) + u".cz.txt"].bytes = czech;
        texts[toText(lesson) + u".en.txt"].bytes = english;
    }

    std::array<FakeClip, kLessonCount> lessons;
    FakeClip word;
    bool hasWords = true;
    std::map<String, TextResource> texts;
};

struct FakeDevice : Device {
    bool isAndroid() override { return android; }
    bool isKeyboardShown() override { return keyboardShown; }
    void openInBrowser(StringView address) override { opened.emplace_back(address); }
    void keepScreenAwake() override { awake = true; }
    // Only counts, so the program keeps running and a test can go on after a quit.
    void quit() override { ++quits; }

    bool android = false, keyboardShown = false, awake = false;
    int quits = 0;
    std::vector<String> opened;
};

/// The real lower-casing, with a number format of the test's choice.
struct FakeCulture : Culture {
    String toLower(StringView text) const override;
    NumberFormat numberFormat() const override { return format; }

    NumberFormat format;
};

struct FakeLog : Log {
    // A set keeps a repeated line once, whereas errors below keep their order and their
    // repetitions, so tests can count them.
    void info(const std::string& line) override { infos.insert(line); }
    void error(const std::string& line) override { errors.push_back(line); }

    /// The errors so far, for a test that expects some.
    std::vector<std::string> takeErrors() { return std::exchange(errors, {}); }

    std::set<std::string> infos;
    std::vector<std::string> errors;
};

}  // namespace bublina
