/// All that the course needs of the world outside. The host implements these for real; the tests
/// put their own in the place of sound, the device and the log.
#pragma once

#include <optional>
#include <random>
#include <string>

#include "platform/checked.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace bublina {

/// Integers under text keys, kept between runs. None of its operations fails.
class Preferences {
public:
    virtual ~Preferences() = default;
    virtual int get(const std::string& key) = 0;  ///< 0 for a key that was never set.
    virtual void set(const std::string& key, int value) = 0;
    virtual void clear() = 0;
    /// Stores everything since the last commit, all or nothing. The loop calls it once a frame.
    virtual void commit() = 0;
};

class AudioClip : public Referable {
public:
    virtual float lengthSeconds() = 0;
};

/// One stream, and any number of short sounds on top of it.
class Audio {
public:
    virtual ~Audio() = default;
    /// Replaces the stream that is playing. `fromSeconds` lies inside the clip.
    virtual void startStream(AudioClip& clip, float fromSeconds) = 0;
    virtual void stopStream() = 0;
    /// Where the stream is now, or nothing once it has played out.
    virtual std::optional<float> streamSeconds() = 0;
    virtual void setStreamVolume(float volume) = 0;
    virtual void playOnce(AudioClip& clip, float volume) = 0;
};

struct TextResource : Referable {
    std::string bytes;
};

/// Owns what it hands out. A resource that does not exist is an empty reference.
class Resources {
public:
    virtual ~Resources() = default;
    virtual Ref<AudioClip> lessonRecording(int lesson) = 0;
    virtual Ref<AudioClip> namedClip(StringView name) = 0;
    virtual Ref<TextResource> namedText(StringView name) = 0;
};

class Device {
public:
    virtual ~Device() = default;
    virtual bool isAndroid() = 0;
    virtual bool isKeyboardShown() = 0;  ///< The on-screen keyboard.
    virtual void openInBrowser(StringView address) = 0;
    virtual void keepScreenAwake() = 0;
    virtual void quit() = 0;
};

class Culture {
public:
    virtual ~Culture() = default;
    virtual String toLower(StringView text) const = 0;
    virtual NumberFormat numberFormat() const = 0;
};

class Random {
public:
    explicit Random(unsigned seed = std::random_device{}()) : m_engine(seed) {}

    /// Draws from `low` up to, not including, `high`. Equal bounds give `low`.
    int range(int low, int high) {
        return high > low ? std::uniform_int_distribution(low, high - 1)(m_engine) : low;
    }

private:
    std::mt19937 m_engine;
};

class Log {
public:
    virtual ~Log() = default;
    virtual void info(const std::string& line) = 0;
    virtual void error(const std::string& line) = 0;
};

struct Ports {
    Preferences& preferences;
    Audio& audio;
    Resources& resources;
    Device& device;
    Culture& culture;
    Random& random;
    Log& log;
};

/// The ports of the live Runtime.
const Ports& ports();

inline void logInfo(StringView line) {
    ports().log.info(toUtf8(line));
}

inline void logError(StringView line) {
    ports().log.error(toUtf8(line));
}

/// Runs one callback of the loop. A PlatformError ends that callback and nothing else.
template <class Callback>
void runGuarded(Callback&& callback) {
    try {
        callback();
    } catch (const PlatformError& error) {
        ports().log.error(std::string("Platform error: ") + error.what());
    }
}

}  // namespace bublina
