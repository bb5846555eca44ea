#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "bench/large_dictionary.h"
#include "bench/measurements.h"
#include "bench/table.h"
#include "container/form.h"

namespace lingotrove::bench {
namespace {

using namespace container;
using Rows = std::span<const LargeDictionary::Row>;

constexpr int kFew = 1000;
constexpr int kMany = 10000;
constexpr int kRounds = 7;

/// The dictionary's `Options` under which a change of language starts no pass by itself.
constexpr int kNoOptions = 0;

/// Puts the native texts on a form, and gives a way to read what has become of the last.
using Filler = std::function<Value()> (*)(Form& form, Rows rows);

std::function<Value()> AddLabels(Form& form, Rows rows) {
    Extender* label = nullptr;
    for (int number = 0; const LargeDictionary::Row& row : rows) {
        label = &form.Add("Label", "lbl" + std::to_string(++number), row.Native);
    }
    return [label] { return label->Get("Caption"); };
}

std::function<Value()> AddList(Form& form, Rows rows) {
    Extender& list = form.Add("ListBox", "lstAll");
    for (const LargeDictionary::Row& row : rows) {
        list.Call("AddItem", row.Native);
    }
    return [&list, last = rows.size() - 1] { return list.Get("List", last); };
}

/// Has no windows, whose own cost would hide that of the library.
class LargeForm {
public:
    LargeForm(Filler fill, Rows rows) : m_lastRow(rows.back()), m_lastText(fill(m_form, rows)) {}

    /// The mean of a new translator's first pass, which records the native texts, and its next, which finds them again.
    Seconds TimePass(const Value& dictionary) {
        ActiveXControl& translator = m_form.Embed("QoTranslator.Ctrl", "Translator");
        translator.Put("Targets", SAMPLE_FOLDER "/QOTARGET.DAT");
        const auto passTo = [&](Language language, const std::string& expected) {
            dictionary.Put("Language", language);
            const Seconds time = Time([&] { translator.Call("Translate"); });
            CheckAnswer(m_lastText(), expected);
            return time;
        };

        const Seconds there = passTo(kGerman, m_lastRow.German);
        const Seconds back = passTo(kNative, m_lastRow.Native);
        m_form.Unload(translator);
        return (there + back) / 2;
    }

private:
    Form m_form{"frmLarge", "", {.Windowless = true}};
    LargeDictionary::Row m_lastRow;
    std::function<Value()> m_lastText;
};

void MeasurePass(std::string_view work, Filler fill, Rows rows, const Value& dictionary) {
    LargeForm few(fill, rows.first(kFew));
    LargeForm many(fill, rows.first(kMany));

    // A short run escapes interruption more easily than a long one, so both sides run for equally long.
    constexpr int kRepeats = kMany / kFew;
    const auto timeFew = [&] {
        Seconds total{};
        for (int repeat = 0; repeat < kRepeats; ++repeat) {
            total += few.TimePass(dictionary);
        }
        return total / kRepeats;
    };
    const auto timeMany = [&] { return many.TimePass(dictionary); };
    PrintRatio(work, Compare(kRounds, timeMany, timeFew), 13, "the pass over 1,000");
}

}  // namespace

void MeasurePasses() {
    const LargeDictionary files(kMany);
    const Value dictionary = CreateObject("QoFileDictionary.Ctrl");
    files.UseTextFiles(dictionary);
    dictionary.Put("Options", kNoOptions);
    dictionary.Call("Open");

    MeasurePass("A pass over 10,000 host controls", AddLabels, files.Rows(), dictionary);
    MeasurePass("A pass over a list of 10,000 lines", AddList, files.Rows(), dictionary);
}

}  // namespace lingotrove::bench
