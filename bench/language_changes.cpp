/*
 * Measures what a dictionary control needs to switch its language on 65,535 rows, in time and in
 * heap. `Design` sets a control up on a designing form and saves it to a string. A second control
 * on a running form loads that string, is opened, and is then switched to and fro. Its best time
 * is set against reading and sorting the same translation file.
 */
#include <algorithm>
#include <array>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench/large_dictionary.h"
#include "bench/measurements.h"
#include "bench/resources.h"
#include "bench/table.h"
#include "container/form.h"

namespace lingotrove::bench {
namespace {

using namespace container;
using Context = LargeDictionary::Context;

constexpr int kRounds = 9;

enum Storage { kFile, kEmbedded };

struct Source {
    std::string_view Name;
    std::string_view ProgId;
    void (LargeDictionary::*Use)(const LateBound& control) const;
    Storage Stored;
};

constexpr auto kSources = std::to_array<Source>({
    {"text file", "QoFileDictionary.Ctrl", &LargeDictionary::UseTextFiles, kFile},
    {"LXD file", "QoBinaryDictionary.Ctrl", &LargeDictionary::UseLxdFile, kFile},
    {"embedded", "QoFileDictionary.Ctrl", &LargeDictionary::UseTextFiles, kEmbedded},
});

// The sorted lines are dropped, for only the time counts. Binary mode leaves the '\r' at the end
// of each line.
void ReadAndSort(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    std::ranges::sort(lines);
}

/// The dictionary control as a designer would save it.
std::string Design(const Source& source, const LargeDictionary& files) {
    Form form("frmDesign", "", {.Windowless = true, .Designing = true});
    const ActiveXControl& dictionary = form.Embed(source.ProgId, "Dictionary");
    (files.*source.Use)(dictionary);
    dictionary.Put("Storage", source.Stored);
    dictionary.Put("Language", kNative);
    return dictionary.Save();
}

void MeasureLanguageChange(const std::string& title, const Source& source, const LargeDictionary& files) {
    const std::string saved = Design(source, files);
    Form form("frmRun", "", {.Windowless = true});
    // Taken once `Design` has returned and its form is gone, so that the difference below covers
    // the running control alone.
    const long heapBefore = HeapBytes();
    const ActiveXControl& dictionary = form.Embed(source.ProgId, "Dictionary", saved);
    dictionary.Call("Open");

    const LargeDictionary::Row& row = files.Rows().back();
    // Starts as neither of the two, so the first round goes to German, the second to French and so
    // on: no round sets the language that is already there.
    Language language = kNative;
    const auto change = [&] {
        language = language == kGerman ? kFrench : kGerman;
        // Only the switch is timed; the lookup that proves it took effect comes after the clock
        // has stopped.
        const Seconds time = Time([&] { dictionary.Put("Language", language); });
        CheckAnswer(dictionary.Call("Translate", row.Native), language == kGerman ? row.German : row.French);
        return time;
    };
    const auto baseline = [&] { return Time([&] { ReadAndSort(files.TranslationFile()); }); };

    PrintRatio("A language change on 65,535 rows: " + title, Compare(kRounds, change, baseline), 3,
               "reading the text file into lines and sorting them");
    PrintSize("The heap that this dictionary holds", HeapBytes() - heapBefore, 25);
}

}  // namespace

void MeasureLanguageChanges() {
    const LargeDictionary flat(kMostRows);
    for (const Source& source : kSources) {
        MeasureLanguageChange(std::string(source.Name), source, flat);
    }
    // The temporary dictionary lives until the call returns, so its files can be read throughout.
    MeasureLanguageChange("text file with both context columns", kSources.front(),
                          LargeDictionary(kMostRows, Context::FormAndComponent));
}

}  // namespace lingotrove::bench
