#include <algorithm>
#include <array>
#include <numeric>
#include <random>
#include <span>
#include <vector>

#include "bench/large_dictionary.h"
#include "bench/measurements.h"
#include "bench/table.h"

namespace lingotrove::bench {
namespace {

using namespace container;

constexpr DISPID kTranslate = 50;
constexpr int kRounds = 25;

/// What the cheapest caller does: no names, no copies, and the result freed.
void Translate(IDispatch& dictionary, VARIANT text) {
    DISPPARAMS arguments{&text, nullptr, 1, 0};
    VARIANT result;
    Check(dictionary.Invoke(kTranslate, IID_NULL, 0, DISPATCH_METHOD, &arguments, &result, nullptr, nullptr));
    ::SysFreeString(result.bstrVal);
}

/// The least that any library with ANSI texts must do: one conversion each way, and the string of the result.
void ConvertThereAndBack(BSTR text) {
    std::array<char, 256> ansi;
    const int size = ::WideCharToMultiByte(CP_ACP, 0, text, static_cast<int>(::SysStringLen(text)), ansi.data(),
                                           ansi.size(), nullptr, nullptr);
    const UniqueString result(::SysAllocStringLen(nullptr, size));
    ::MultiByteToWideChar(CP_ACP, 0, ansi.data(), size, result.get(), size);
}

/// Times a call on every text. It keeps the best time of each stretch of them, since a busy machine leaves no whole
/// run undisturbed; a stretch comes round again only after all the others, and so gains nothing from the caches.
class CallTimer {
public:
    explicit CallTimer(std::span<const Value> texts)
        : m_texts(texts), m_best((texts.size() + kStretch - 1) / kStretch, Seconds::max()) {}

    /// Runs once more, and gives the time of one call.
    Seconds Run(auto call) {
        std::span<const Value> rest = m_texts;
        for (Seconds& best : m_best) {
            const std::span<const Value> stretch = rest.first(std::min(kStretch, rest.size()));
            best = std::min(best, Time([&] { std::ranges::for_each(stretch, call, &Value::Variant); }));
            rest = rest.subspan(stretch.size());
        }
        return std::reduce(m_best.begin(), m_best.end()) / m_texts.size();
    }

private:
    static constexpr std::size_t kStretch = 2048;

    std::span<const Value> m_texts;
    std::vector<Seconds> m_best;
};

}  // namespace

void MeasureLookups() {
    const LargeDictionary files(kMostRows);
    const Value dictionary = CreateObject("QoFileDictionary.Ctrl");
    files.UseTextFiles(dictionary);
    dictionary.Put("Language", kGerman);
    dictionary.Call("Open");

    std::vector<LargeDictionary::Row> rows = files.Rows();
    std::ranges::shuffle(rows, std::mt19937());
    std::vector<Value> texts;
    for (const LargeDictionary::Row& row : rows) {
        CheckAnswer(dictionary.Call(kTranslate, texts.emplace_back(row.Native)), row.German);
    }

    IDispatch& dispatch = *dictionary.Dispatch();
    CallTimer lookups(texts);
    CallTimer conversions(texts);
    const Comparison times = Compare(
        kRounds, [&] { return lookups.Run([&](const VARIANT& text) { Translate(dispatch, text); }); },
        [&] { return conversions.Run([](const VARIANT& text) { ConvertThereAndBack(text.bstrVal); }); });
    PrintRatio("`Translate` by dispid on 65,535 rows, in scattered order", times, 3,
               "a bare round trip from BSTR to ANSI and back");
}

}  // namespace lingotrove::bench
