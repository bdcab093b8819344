/*
 * Parses a script in two passes. collectEntries cuts it into entries, one for each text block or
 * single line outside one, and counts the blocks. fill then sizes the arrays by that count and
 * goes through the entries in order, where a header chooses the bubble and a text goes to the
 * bubble chosen last. The order matters: fill needs the finished count.
 */
#include "lessons/reader.h"

#include "core/data.h"

namespace bublina {
namespace {

constexpr StringView kTextStart = u"...TextStart->";
constexpr StringView kTextEnd = u"...->TextEnd";
constexpr StringView kSoundStart =
    u"---------------------------------------------------------ZVUK START->";
constexpr StringView kSoundEnd =
    u"---------------------------------------------------------ZVUK KONEC->";

/// The fields of a normalised header, such as "bb2;3;Zurozede;ss;12.5;14.25".
enum HeaderField : std::size_t { kKind, kNumber, kName, kSound, kStart, kEnd, kHeaderFields };

/// The four arrays that a script of one language fills.
struct BubbleArrays {
    // References, so a copy of the struct still writes into Data.
    Array<float>& startTime;
    Array<float>& endTime;
    Array<int>& who;
    Array<String>& text;
};

BubbleArrays arraysOf(bool czech) {
    Data& d = Data::In();
    if (czech) return {d.bublina_StartTime, d.bublina_EndTime, d.bublina_who, d.bublina_text};
    return {d.bublina_StartTimeB, d.bublina_EndTimeB, d.bublina_whoB, d.bublina_textB};
}

bool holdsAfterFirstCharacter(StringView entry, StringView marker) {
    // A marker at the very start does not count: a header has its number in front of it.
    const auto at = entry.find(marker);
    return at != StringView::npos && at > 0;
}

/// Turns an entry into fields between semicolons, the first of which says what it is.
String normalised(String entry) {
    if (holdsAfterFirstCharacter(entry, u"->Vavor->")) entry.insert(0, u"bb1;");
    if (holdsAfterFirstCharacter(entry, u"->Zurozede->")) entry.insert(0, u"bb2;");
    // The sound markers end in an arrow themselves, so they must be replaced before the plain
    // arrows; otherwise neither would be found any more.
    entry = replaceAll(entry, kSoundStart, u"ss;");
    entry = replaceAll(entry, kSoundEnd, u"se;");
    return replaceAll(entry, u"->", u";");
}

constexpr int kNoBubble = -1;

/// Stores a header's times and speaker, and returns its bubble's index.
int storeHeader(const String& header, const std::vector<String>& fields, BubbleArrays arrays) {
    const auto skip = [&](const String& reason) {
        logError(u"Skipped the script header \"" + header + u"\": " + reason);
        return kNoBubble;
    };
    // Guarantees that every field up to kEnd can be indexed below.
    if (fields.size() < kHeaderFields) return skip(u"it has too few fields");
    const int number = parseInteger(fields[kNumber]);
    // Scripts count bubbles from 1 and the arrays from 0: with 10 bubbles, numbers 1 to 10 pass
    // and become indexes 0 to 9.
    if (number < 1 || number > arrays.who.length()) {
        return skip(u"its number is not between 1 and " + toText(arrays.who.length()));
    }

    const int index = number - 1;
    const NumberFormat format = ports().culture.numberFormat();
    arrays.startTime[index] = parseDecimal(fields[kStart], format);
    arrays.endTime[index] = parseDecimal(fields[kEnd], format);
    arrays.who[index] = fields[kKind] == u"bb1" ? kVavor : kDoredavo;
    return index;
}

void fill(BubbleArrays arrays, const std::vector<String>& entries, int bubbles) {
    arrays.startTime = Array<float>(bubbles);
    arrays.endTime = Array<float>(bubbles);
    arrays.who = Array<int>(bubbles);
    arrays.text = Array<String>(bubbles);

    // Starting at 0 gives a text that precedes every header to the first bubble. A rejected header
    // sets kNoBubble, which fails hasIndex, so its text cannot overwrite another bubble's.
    int index = 0;  // A text belongs to the header read last.
    for (const String& entry : entries) {
        const auto fields = split(normalised(entry), u';');
        if (fields[kKind] == u"bb1" || fields[kKind] == u"bb2") {
            index = storeHeader(entry, fields, arrays);
        } else if (fields[kKind] == u"tx" && fields.size() > 1 && arrays.text.hasIndex(index)) {
            arrays.text[index] = fields[1];
        }
    }
}

}  // namespace

void Reader::readTxAsset(int _n, int _lang) {
    logInfo(u"Cteni dat starou metodou.... ");
    const bool czech = _lang == kCzech;
    const auto& scripts = czech ? Data::In().txFileCZ : Data::In().txFileENG;
    // The first test covers a lesson number outside the list, the second an empty slot within it.
    if (!scripts.hasIndex(_n) || !scripts[_n]) {
        logError(u"////////////////////////// txt null");
        return;
    }
    collectEntries(decodeTextFile(scripts[_n]->bytes));
    fill(arraysOf(czech), rawData, pocetBublin);
}

void Reader::collectEntries(StringView script) {
    counter = 0;
    pocetBublin = 0;
    bool inBlock = false;
    int blockLines = 0;
    String block;
    const auto addEntry = [this](String entry) {
        rawData.push_back(std::move(entry));
        ++counter;
    };

    // Empty lines are skipped, so a CR LF may count as two line ends.
    for (String& next : split(replaceAll(script, u"\r", u"\n"), u'\n')) {
        line = std::move(next);
        if (line.empty() || line == u"*") continue;
        // Tested before `inBlock`, or the end marker would be taken for a line of the text. A
        // start marker inside a block, in contrast, is kept as text.
        if (line == kTextEnd) {
            // A block of two lines, A and B, becomes "tx;A", the line break, then "B;2". The
            // trailing line count is a field that fill does not read.
            addEntry(block + u";" + toText(blockLines));
            inBlock = false;
        } else if (inBlock) {
            block += (blockLines == 0 ? u"tx;" : ret) + line;
            ++blockLines;
        } else if (line == kTextStart) {
            blockLines = 0;
            block.clear();
            inBlock = true;
            // Counted at the start marker, so a block that is never closed takes a place in the
            // arrays although it adds no entry.
            ++pocetBublin;
        } else {
            addEntry(line);
        }
    }
}

}  // namespace bublina
