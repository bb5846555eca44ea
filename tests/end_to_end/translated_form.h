/*
 * Sets up a form with a dictionary in German, a translator, a label and a button for the tests of
 * translators and modules. The controls are created with the members, and the constructor then
 * fills the dictionary and gives the translator its table. No pass has run at that point; a test
 * starts the first one by calling Translate.
 */
#pragma once

#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "end_to_end/environment.h"
#include "support/temporary_folder.h"

namespace lingotrove::test {

/// A form with a file dictionary and a translator that uses the default targets table.
class TranslatedForm : public testing::Test {
protected:
    // The value is both the row in languages.txt and the column in a translation file, counted
    // from 0: kHebrew is 2, the column of "Name he".
    enum Language { kNative, kGerman, kHebrew, kArabic, kJapanese };

    TranslatedForm() {
        SetUpDictionary(dictionary,
                        "Name\tName de\tName he\tName ar\tName ja\r\n"
                        "Open\tOpen de\tOpen he\tOpen ar\tOpen ja\r\n"
                        "Orders\tOrders de\tOrders he\tOrders ar\tOrders ja\r\n");
        translator.Put("Targets", SourcePath("data/QOTARGET.DAT"));
    }

    void SetUpDictionary(const LateBound& control, std::string_view translations) {
        control.Put("LanguageFileName", folder.Write("languages.txt",
                                                     "Native\tNative\t0\t\t0\r\n"
                                                     "German\tDeutsch\t7\t1\t1\r\n"
                                                     "Hebrew\tHebrew\t13\t1\t1\t\t0\t0\t177\r\n"
                                                     "Arabic\tArabic\t1\t1\t1\t\t0\t0\t178\r\n"
                                                     "Japanese\tJapanese\t17\t1\t1\t\t12\t0\t128\r\n"));
        // The file is named after the control, so two dictionaries on one form do not overwrite
        // each other's texts.
        control.Put("FileName", folder.Write(control.Get("Name").Text() + ".txt", translations));
        control.Put("CheckLevel", 0);
        control.Put("Language", kGerman);
    }

    /// Gives the translator a table of these lines.
    void SetTargets(std::string_view lines) {
        translator.Put("Targets", folder.Write("targets.dat", "FORMAT=01.00\r\n" + std::string(lines)));
    }

    // Declared first and so destroyed last, after the form whose controls were given files in it.
    const TemporaryFolder folder;
    Form form{"frmMain", "Orders"};
    ActiveXControl& dictionary = form.Embed("QoFileDictionary.Ctrl", "Dictionary");
    ActiveXControl& translator = form.Embed("QoTranslator.Ctrl", "Translator");
    Extender& label = form.Add("Label", "lblName", "Name", {10, 10, 50, 20});
    Extender& button = form.Add("CommandButton", "cmdOpen", "Open", {10, 40, 80, 20});
};

}  // namespace lingotrove::test
