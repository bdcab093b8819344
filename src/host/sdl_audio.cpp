#include "host/sdl_audio.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <utility>

namespace bublina {
namespace {

/// 20 ms. The position moves in steps of this, and speech begins 60 ms after its bubble at the
/// earliest, so the pause mode still stops in silence.
constexpr int kBufferSamples = 960;

/// The sound libraries that SDL probes write pages of complaints to stderr.
class MutedStderr {
public:
    MutedStderr() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;
    ~MutedStderr() {
        dup2(m_original, STDERR_FILENO);
        close(m_original);
    }

private:
    int m_original = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

bool openOutput() {
    const MutedStderr muted;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
           Mix_OpenAudioDevice(SdlAudio::kSampleRate, AUDIO_S16SYS, 1, kBufferSamples, nullptr,
                               0) == 0;
}

int mixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

std::string cannotPlay(const Recording& recording) {
    return "cannot play " + recording.file().string() + ": " + Mix_GetError();
}

}  // namespace

float Recording::lengthSeconds() {
    if (!m_lengthSeconds) m_lengthSeconds = Mix_MusicDuration(openStream().get());
    return *m_lengthSeconds;
}

Recording::Stream Recording::openStream() const {
    Stream stream(Mix_LoadMUS(m_file.c_str()));
    if (!stream) throw PlatformError(cannotPlay(*this));
    return stream;
}

Recording::Samples Recording::decode() const {
    // Ours to close: the mixer would leave a file open whose format it does not know.
    const Handle<SDL_RWops, SDL_RWclose> file(SDL_RWFromFile(m_file.c_str(), "rb"));
    return Samples(file ? Mix_LoadWAV_RW(file.get(), SDL_FALSE) : nullptr);
}

SdlAudio::SdlAudio(Log& log) : m_log(log) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Bublina");
    if (openOutput()) return;

    log.error(std::string("No sound device, playing silently: ") + SDL_GetError());
    SDL_Quit();
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    openOutput();
}

SdlAudio::~SdlAudio() {
    // These must go while the mixer is open.
    m_stream.reset();
    m_oneShots = {};
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

void SdlAudio::startStream(AudioClip& clip, float fromSeconds) {
    const auto& recording = dynamic_cast<Recording&>(clip);
    if (recording.file() != m_streamFile) {
        m_stream = recording.openStream();
        m_streamFile = recording.file();
    }
    // A fade of no length: the one call that seeks before the first sample is heard.
    if (Mix_FadeInMusicPos(m_stream.get(), 1, 0, fromSeconds) != 0) {
        throw PlatformError(cannotPlay(recording));
    }
}

void SdlAudio::stopStream() {
    Mix_HaltMusic();
}

std::optional<float> SdlAudio::streamSeconds() {
    if (!Mix_PlayingMusic()) return std::nullopt;
    return Mix_GetMusicPosition(m_stream.get());
}

void SdlAudio::setStreamVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

void SdlAudio::playOnce(AudioClip& clip, float volume) {
    const auto& recording = dynamic_cast<Recording&>(clip);
    auto samples = recording.decode();
    // Not thrown: the check that plays the word has steps left to do.
    if (!samples) return m_log.error(cannotPlay(recording));

    const std::size_t channel = std::exchange(m_nextChannel, (m_nextChannel + 1) % kChannels);
    Mix_VolumeChunk(samples.get(), mixerVolume(volume));
    Mix_PlayChannel(static_cast<int>(channel), samples.get(), 0);
    m_oneShots[channel] = std::move(samples);
}

}  // namespace bublina
