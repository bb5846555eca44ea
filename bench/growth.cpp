#include <algorithm>
#include <array>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

#include "bench/measurements.h"
#include "bench/resources.h"
#include "bench/table.h"
#include "sample_host/localization.h"

/// Has freed strings go back to the heap at once; oleaut32 exports it, and no header declares it.
extern "C" void __cdecl SetOaNoCache();

namespace lingotrove::bench {
namespace {

using namespace container;

constexpr int kFirstRounds = 100;
constexpr int kRounds = 1000;

/// The `CheckLevel` that admits every language, the mirrored and the double-byte one too.
constexpr int kNoChecks = 0;

struct Resource {
    std::string_view Unit;
    long (*Count)();
};

constexpr auto kResources = std::to_array<Resource>({
    {"bytes of heap", HeapBytes},
    {"GDI", GdiHandles},
    {"USER", UserHandles},
    {"kernel handles", KernelHandles},
});

using Counts = std::array<long, kResources.size()>;

constexpr std::array kProgIds{
    "QoTranslator.Ctrl",     "QoBinaryDictionary.Ctrl", "QoDBDictionary.Ctrl",     "QoFileDictionary.Ctrl",
    "QoUserDictionary.Ctrl", "QoTestDictionary.Ctrl",   "QoServerDictionary.Ctrl", "QoODBCDictionary.Ctrl",
    "QoCommonDialog.Ctrl",   "QoModule.Ctrl",
};

void HandleMessages() {
    for (MSG message; ::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
        ::DispatchMessageW(&message);
    }
}

/// The rounds are numbered down to 0, so that every run of them ends in the same state.
Counts CountAfter(int rounds, const std::function<void(int)>& round) {
    while (rounds > 0) {
        round(--rounds);
        HandleMessages();
    }
    Counts counts{};
    std::ranges::transform(kResources, counts.begin(), [](const Resource& resource) { return resource.Count(); });
    return counts;
}

void MeasureRounds(std::string_view work, const std::function<void(int)>& round) {
    const Counts before = CountAfter(kFirstRounds, round);
    const Counts after = CountAfter(kRounds, round);

    std::ostringstream growth;
    for (std::size_t i = 0; i < kResources.size(); ++i) {
        growth << (i > 0 ? ", " : "") << after[i] - before[i] << ' ' << kResources[i].Unit;
    }
    PrintRow(work, growth.str(), "no growth after the first rounds",
             std::ranges::equal(after, before, std::less_equal()));
}

void MeasureSampleForm() {
    sample::OrderForm order;
    const sample::Localization localization(order, SAMPLE_FOLDER);
    order.Form.Show();

    // Straight to the dictionary, for the sample itself refuses the languages of other code pages.
    const ActiveXControl& dictionary = localization.Dictionary();
    dictionary.Put("CheckLevel", kNoChecks);
    const int languages = dictionary.Call("LanguageCount").Int();
    MeasureRounds("1,000 language changes of the sample form",
                  [&](int round) { dictionary.Put("Language", round % languages); });
}

void MeasureControls() {
    Form form("frmHost");
    MeasureRounds("1,000 controls created, saved, loaded and released", [&](int round) {
        const std::string_view progId = kProgIds[round % kProgIds.size()];
        ActiveXControl& original = form.Embed(progId, "Original");
        form.Unload(form.Embed(progId, "Copy", original.Save()));
        form.Unload(original);
    });
}

}  // namespace

void MeasureGrowth() {
    ::SetOaNoCache();
    CheckCounts();
    MeasureSampleForm();
    MeasureControls();
}

}  // namespace lingotrove::bench
