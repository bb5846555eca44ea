/*
 * Makes one set of random phrases and writes it out twice, as tab-separated text and as an LXD
 * file, with a language table beside the text. The constructor does all the work; the `Use`
 * methods only put the paths on a control. `m_rows` keeps the same rows in the same order, as the
 * answers to check against.
 */
#include "bench/large_dictionary.h"

#include <array>
#include <random>
#include <stdexcept>

#include "support/engine/lxd_builder.h"

namespace lingotrove::bench {
namespace {

using container::Wide;

constexpr char kLanguageFile[] = "languages.txt";
constexpr char kTranslationFile[] = "translations.txt";
constexpr char kLxdFile[] = "dictionary.lxd";

// English, German and French stand in the order of `Language`, whose values 0, 1 and 2 the
// measurements put on a control.
constexpr char kLanguageTable[] =
    "English\tEnglish\t9\t\t1\t\t\t\t\t1252\r\n"
    "German\tDeutsch\t7\t\t1\t\t\t\t\t1252\r\n"
    "French\tFrancais\t12\t\t1\t\t\t\t\t1252\r\n";

constexpr std::array kWords{"open",   "save",    "the",    "selected", "customer", "order",  "print", "new",
                            "delete", "invoice", "cannot", "file",     "address",  "report", "all",   "settings"};

/// Two to six words and a number that makes it unique: 30 characters on average.
std::string Phrase(std::mt19937& random, int number) {
    std::string phrase;
    for (unsigned words = 2 + random() % 5; words > 0; --words) {
        phrase.append(kWords[random() % kWords.size()]).append(" ");
    }
    return phrase + std::to_string(number);
}

}  // namespace

LargeDictionary::LargeDictionary(int rowCount, Context context) {
    constexpr int kControlsOnAForm = 50;
    const bool hasContext = context == Context::FormAndComponent;

    std::string table;
    test::LxdDictionary lxd{.ContextCode = hasContext ? 1 : 0};
    for (const int primary : {LANG_ENGLISH, LANG_GERMAN, LANG_FRENCH}) {
        lxd.Languages.push_back({.Primary = primary, .DefaultSub = SUBLANG_DEFAULT});
    }

    // Without a seed of its own the generator starts from the standard's default one, which makes
    // the phrases the same on every run.
    std::mt19937 random;
    for (int number = 0; number < rowCount; ++number) {
        // Braces evaluate from left to right, so the three phrases draw from the generator in a
        // fixed order. Arguments in parentheses would not promise that.
        const Row row{Phrase(random, number), Phrase(random, number), Phrase(random, number)};
        // Fifty rows share a form: row 123 gets `frmOrder2` and `lblField23`.
        const std::string form = "frmOrder" + std::to_string(number / kControlsOnAForm);
        const std::string component = "lblField" + std::to_string(number % kControlsOnAForm);

        // The columns are native, German, French, or with context native, form, component, German,
        // French.
        table += row.Native + (hasContext ? '\t' + form + '\t' + component : "");
        table += '\t' + row.German + '\t' + row.French + "\r\n";
        // The LXD row is given its form and component in either case; only `ContextCode` tells the
        // builder whether there is context.
        lxd.Rows.push_back({Wide(row.Native), {Wide(row.German), Wide(row.French)}, Wide(form), Wide(component)});
        m_rows.push_back(row);
    }

    m_folder.Write(kLanguageFile, kLanguageTable);
    m_folder.Write(kTranslationFile, table);
    m_folder.Write(kLxdFile, test::LxdBuilder::Build(lxd));
}

std::string LargeDictionary::TranslationFile() const {
    return m_folder.PathOf(kTranslationFile);
}

void LargeDictionary::UseTextFiles(const container::LateBound& control) const {
    control.Put("LanguageFileName", m_folder.PathOf(kLanguageFile));
    control.Put("FileName", TranslationFile());
}

void LargeDictionary::UseLxdFile(const container::LateBound& control) const {
    control.Put("FileName", m_folder.PathOf(kLxdFile));
}

void CheckAnswer(const container::Value& answer, const std::string& expected) {
    if (answer != expected) {
        throw std::runtime_error("The library gave \"" + answer.Text() + "\" for \"" + expected + "\".");
    }
}

}  // namespace lingotrove::bench
