#pragma once

#include <gmock/gmock.h>

#include "support/engine/memory_dictionary.h"
#include "support/gui.h"
#include "support/raises.h"

namespace lingotrove::test {

using testing::ElementsAre;

/// An open dictionary in German that tags what it lacks, so that a text which is looked up by mistake shows.
class InGerman : public testing::Test {
protected:
    InGerman() {
        dictionary.MissingTranslation = qomtTagNative;
        dictionary.OpenIn(1);
    }

    MemoryDictionary dictionary{{LANG_GERMAN, LANG_FINNISH, LANG_RUSSIAN, LANG_SWEDISH},
                                {{"OK", "OK"}, {"Cancel", "Abbrechen"}, {"&Yes", "&Ja"}, {"&No", "&Nein"}}};
};

}  // namespace lingotrove::test
