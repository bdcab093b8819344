/*
 * Maps lesson numbers and names to files in the two folders and gives an empty Ref where there is
 * no regular file. What is found lives in two maps owned by this object, one entry for each name.
 */
#include "host/file_resources.h"

#include <fstream>
#include <sstream>

namespace bublina {
namespace {

bool isFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

Ref<AudioClip> FileResources::lessonRecording(int lesson) {
    return recording("lessons/" + std::to_string(lesson));
}

Ref<AudioClip> FileResources::namedClip(StringView name) {
    return recording("words/" + toUtf8(name));
}

Ref<TextResource> FileResources::namedText(StringView name) {
    const auto file = m_scriptFolder / toUtf8(name);
    if (!isFile(file)) return {};
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return {};

    std::ostringstream bytes;
    bytes << stream.rdbuf();
    TextResource& text = m_texts[String(name)];
    // The file is read again on each call, so an edited script is picked up; the new bytes replace
    // the entry's old ones.
    text.bytes = bytes.str();
    return text;
}

Ref<AudioClip> FileResources::recording(const std::string& pathWithoutExtension) {
    const auto file = m_recordingFolder / (pathWithoutExtension + ".opus");
    if (!isFile(file)) return {};
    // Builds a Recording only for a new key, so a known one keeps the length it has already
    // measured.
    return m_recordings.try_emplace(pathWithoutExtension, file).first->second;
}

}  // namespace bublina
