/// Writes the loaded lesson as the source of its built-in table: Export_<n>.lesson in the working
/// directory. One export is the five operations in their order.
///
/// The file appears whole or not at all. If it cannot, the log says why and an older file stays.
#pragma once

#include <filesystem>
#include <string>

#include "platform/singleton.h"

namespace bublina {

class ExportData : public Singleton<ExportData> {
public:
    static constexpr auto kTypeName = "ExportData";

    void setupExport(int _i);
    void addHeader();
    void addContent();
    void addFooter();
    void closeFile();

private:
    void writeLine(std::string_view text = {});
    void writeSection(int bubbles, std::string (*statement)(int bubble));

    std::string writer;  ///< The text so far; closeFile puts it on the disk.
    std::filesystem::path file;
    int currentLecture = 0;
    std::string m_failure;  ///< Why this export cannot be written, if it cannot.
};

}  // namespace bublina
