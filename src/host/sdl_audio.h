/// Sound through SDL2_mixer: a lesson is streamed, and words are decoded whole and mixed over it.
/// Without a sound device it says so once and plays on silently, in time.
#pragma once

#include <SDL_mixer.h>

#include <array>
#include <filesystem>

#include "host/handle.h"
#include "platform/ports.h"

namespace bublina {

/// An Ogg Opus file, opened on first use. Needs a live SdlAudio; a file that cannot be decoded is a
/// PlatformError.
class Recording final : public AudioClip {
public:
    using Stream = Handle<Mix_Music, Mix_FreeMusic>;
    using Samples = Handle<Mix_Chunk, Mix_FreeChunk>;

    explicit Recording(std::filesystem::path file) : m_file(std::move(file)) {}

    float lengthSeconds() override;

    Stream openStream() const;
    /// Decodes all of it into the output's format. Empty if that fails.
    Samples decode() const;

    const std::filesystem::path& file() const { return m_file; }

private:
    std::filesystem::path m_file;
    std::optional<float> m_lengthSeconds;
};

/// Plays Recordings only.
class SdlAudio final : public Audio {
public:
    /// The output is mono, 16 bits, at the rate of Opus.
    static constexpr int kSampleRate = 48000;

    explicit SdlAudio(Log& log);
    ~SdlAudio() override;

    void startStream(AudioClip& clip, float fromSeconds) override;
    void stopStream() override;
    std::optional<float> streamSeconds() override;
    void setStreamVolume(float volume) override;
    void playOnce(AudioClip& clip, float volume) override;

private:
    static constexpr std::size_t kChannels = 8;

    Log& m_log;
    Recording::Stream m_stream;
    std::filesystem::path m_streamFile;
    std::array<Recording::Samples, kChannels> m_oneShots;  ///< By mixer channel, used in turn.
    std::size_t m_nextChannel = 0;
};

}  // namespace bublina
