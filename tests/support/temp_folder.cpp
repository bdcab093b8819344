/*
 * Makes a uniquely named folder under the system's temporary directory, and reads and writes whole
 * files byte for byte.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>

namespace bublina {

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "bublina-XXXXXX";
    // mkdtemp puts the real name over the six X's in place, so `pattern` is the folder's path
    // afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    m_path = pattern;
}

std::string readFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("cannot read " + file.string());
    return {std::istreambuf_iterator(stream), {}};
}

void writeFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace bublina
