/// Resources from two folders: the recordings, and the lesson scripts if there are any.
#pragma once

#include <filesystem>
#include <map>

#include "host/sdl_audio.h"

namespace bublina {

class FileResources final : public Resources {
public:
    FileResources(std::filesystem::path recordings, std::filesystem::path scripts)
        : m_recordingFolder(std::move(recordings)), m_scriptFolder(std::move(scripts)) {}

    Ref<AudioClip> lessonRecording(int lesson) override;
    Ref<AudioClip> namedClip(StringView name) override;
    Ref<TextResource> namedText(StringView name) override;

private:
    Ref<AudioClip> recording(const std::string& pathWithoutExtension);

    std::filesystem::path m_recordingFolder, m_scriptFolder;
    std::map<std::string, Recording> m_recordings;
    std::map<String, TextResource> m_texts;
};

}  // namespace bublina
