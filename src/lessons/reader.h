/// Reads one lesson script into the bubble arrays of its language. docs/authoring.md describes
/// the format. A reader is good for one script: it never forgets the entries it has read.
///
/// No script makes it fail. A bad header is skipped with its text, and the log says so.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/text.h"

namespace bublina {

class Reader : public Behaviour {
public:
    static constexpr int kCzech = 0;
    static constexpr int kEnglish = 1;

    /// Reads the script of lesson `_n`. Any `_lang` but kCzech means English.
    void readTxAsset(int _n, int _lang);

private:
    void collectEntries(StringView script);

    int counter = 0;  ///< Entries added by the last parse.
    String line;
    std::vector<String> rawData;   ///< One entry for each text block and each line outside one.
    std::vector<String> sortData;  ///< Unused.
    String ret{kLineBreak};        ///< Joins the lines of a bubble.
    int pocetBublin = 0;           ///< Number of bubbles: the script's text blocks.
};

}  // namespace bublina
