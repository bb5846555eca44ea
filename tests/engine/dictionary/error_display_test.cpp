/*
 * Checks how the text of an exception is prepared for the user and which handler shows it. The
 * text is looked up in the open dictionary, and punctuation is added to the result. A handler that
 * the application already has must stay in place when a dictionary is created.
 */
#include "engine/dictionary/error_display.h"

#include <utility>

#include <gmock/gmock.h>

#include "platform/forms/application.h"
#include "support/engine/memory_dictionary.h"
#include "support/gui.h"
#include "support/pictures.h"

namespace lingotrove::test {
namespace {

TEST(ErrorDisplay, AMessageGetsAFullStopAndStaysAsItIsWhenItCannotBeTranslated) {
    MemoryDictionary dictionary({LANG_GERMAN}, {{"Done", "Fertig"}});
    EXPECT_EQ(DisplayedMessage(Exception("Done")), "Done.");

    // Under this policy a failed lookup raises, so the untranslated rows below also show that the
    // display falls back on the native text.
    dictionary.MissingTranslation = qomtRaiseException;
    dictionary.OpenIn(1);
    // The full stop comes after the lookup: "Done" becomes "Fertig", then "Fertig.". A final full
    // stop or exclamation mark prevents it, a question mark does not.
    for (const auto& [message, shown] : {std::pair{"Done", "Fertig."},
                                         {"Done.", "Done."},
                                         {"Done!", "Done!"},
                                         {"Done?", "Done?."},
                                         {"Caf\xE9", "Caf\xE9."},
                                         {"", ""}}) {
        EXPECT_EQ(DisplayedMessage(Exception(message)), shown);
    }
}

TEST(ErrorDisplay, ADictionaryInstallsTheHandlerOnlyWhereThereIsNone) {
    MemoryDictionary dictionary({LANG_GERMAN}, {{"Access denied", "Zugriff verweigert"}});
    dictionary.OpenIn(1);
    {
        // Must be in place before the exception is handled, because the box waits for its button.
        const OnNextWindow user([](HWND box) {
            SavePicture(box, "error_display");
            EXPECT_EQ(TextOf(box), "Error");
            EXPECT_THAT(TextsOf(box), testing::UnorderedElementsAre("Zugriff verweigert.", "OK"));
            PressButton(box, "OK");
        });
        Application().HandleException(nullptr, Exception("Access denied"));
    }

    bool heard = false;
    Application().OnException = [&](TObject*, const std::exception&) { heard = true; };
    const MemoryDictionary later;
    Application().HandleException(nullptr, Exception("Access denied"));
    EXPECT_TRUE(heard);
}

}  // namespace
}  // namespace lingotrove::test
