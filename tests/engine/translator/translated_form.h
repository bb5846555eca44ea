/*
 * Provides the form, dictionary and translator shared by the translator tests, which call
 * Translate themselves once their own widgets and options are ready.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/translator/translator.h"
#include "platform/forms/form.h"
#include "platform/forms/label.h"
#include "support/engine/memory_dictionary.h"
#include "support/raises.h"

namespace lingotrove::test {

// The values index a dictionary's languages and the texts of an entry. kTestPrimaries lists the
// languages in the same order but starts at kGerman.
enum TestLanguage { kNative, kGerman, kHebrew, kArabic, kJapanese, kChinese };

inline const std::vector<int> kTestPrimaries{LANG_GERMAN, LANG_HEBREW, LANG_ARABIC, LANG_JAPANESE, LANG_CHINESE};

/// A form with a label and a translator of captions, and an open dictionary on German.
class TranslatedForm : public testing::Test {
protected:
    TranslatedForm() {
        for (const std::string native : {"Main", "Open", "Save", "&Close"}) {
            dictionary.Add({native, "de " + native, "he " + native, "ar " + native, "ja " + native, "zh " + native});
        }
        dictionary.OpenIn(kGerman);

        form.Name = "Form1";
        form.SetCaption("Main");
        form.SetClientSize(400, 300);
        translator.Name = "Translator1";
        translator.Targets.Add({"", "Caption"});
    }

    // The dictionary comes first and so is destroyed last; the form must precede the references
    // into it.
    MemoryDictionary dictionary{kTestPrimaries};
    TForm form;
    TLabel& label = form.Add<TLabel>({"Label1", "Open", {10, 10}});
    TQoTranslator& translator = form.Create<TQoTranslator>();
};

}  // namespace lingotrove::test
