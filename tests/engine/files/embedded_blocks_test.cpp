/*
 * Checks the binary blocks in which a dictionary keeps its languages and translations inside a
 * saved component. Fixed samples of two versions are wrapped into a component record, loaded and
 * opened. Damaged or mismatched blocks must be refused without touching the data that was loaded
 * before.
 */
#include "engine/files/embedded_blocks.h"

#include <gmock/gmock.h>

#include "engine/files/binary_dictionary.h"
#include "engine/files/fixtures.h"
#include "support/raises.h"

namespace lingotrove::test {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

// Hosts keep such bytes in their saved forms, so these samples must stay readable for ever.
constexpr auto kLanguages =
    "\1\2\2\2\2"
    "\1\2\0\7\0\2\0\2\0\3\xE4\4\7\6Native\7\6Native\7\0\2\0\5\6\0"
    "\1\2\7\7\0031,3\2\3\2\x4D\3\xE4\4\7\6German\7\7Deutsch\7\6Tahoma\2\11\6\5\0"
    "\0"sv;
constexpr auto kTranslations = "\1\2\2\2\3\2\1\1\7\4Open\7\2F1\7\3Auf\0\0"sv;

constexpr auto kLanguagesOfVersion1 = "\1\2\1\2\1\1\2\x19\7\0\2\1\3\xE3\4\7\1E\7\1N\7\0\2\0\5\6\0\0"sv;
constexpr auto kTranslationsOfVersion1 = "\1\2\1\2\1\1\7\4Open\0\0"sv;

// Puts the two blocks behind their property names in a record that selects embedded storage. The
// sv suffix keeps the null bytes inside the literal, and the last null ends the record; without it
// loading fails.
std::string Component(std::string_view languages, std::string_view translations) {
    std::string bytes("LTC1\7\23TQoBinaryDictionary\7\0\1\7\7Storage\7\13qosEmbedded"sv);
    return bytes.append("\7\11Languages").append(languages).append("\7\14Translations").append(translations) + '\0';
}

TEST(EmbeddedBlocks, ReadsTheStoredSamplesOfBothVersions) {
    TQoBinaryDictionary dictionary;
    Load(dictionary, Component(kLanguages, kTranslations));
    OpenIn(dictionary, 1);
    EXPECT_EQ(Describe(*dictionary.ActiveLanguageData()), "German Deutsch 1,3 Tahoma 7 3 9 1 77 1252");
    EXPECT_THAT(RowsOf(dictionary), ElementsAre("Open|F1||Auf"));

    TWriter writer;
    // Writing must reproduce the sample byte for byte, so a change in the order or kind of the
    // stored values shows here.
    TQoReader::WriteLanguages(writer, dictionary.GetLanguages());
    EXPECT_EQ(writer.Bytes(), kLanguages);

    dictionary.Close();
    Load(dictionary, Component(kLanguagesOfVersion1, kTranslationsOfVersion1));
    // In the native language the translation is the native text itself.
    OpenIn(dictionary, 0);
    EXPECT_EQ(Describe(*dictionary.ActiveLanguageData()), "E N   25 1 0 2 204 1251");
    EXPECT_THAT(RowsOf(dictionary), ElementsAre("Open|||Open"));
}

TEST(EmbeddedBlocks, RefusesDamagedBlocksAndKeepsTheOldOnes) {
    TQoBinaryDictionary dictionary;
    const std::string bytes = Component(kLanguages, kTranslations);
    // Loaded first so that there is something to lose: the lookup at the end must still find this
    // data after all the failures.
    Load(dictionary, bytes);

    // Stops before the full size, so the last attempt lacks just the final byte.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_THROW(Load(dictionary, bytes.substr(0, size)), EReadError) << size;
    }
    constexpr auto kLater = "\1\2\3\2\0\0"sv;
    EXPECT_RAISES(Load(dictionary, Component(kLater, kTranslations)), Exception, "Unknown language data version: 3");
    EXPECT_RAISES(Load(dictionary, Component(kLanguages, kLater)), Exception, "Unknown translation data version: 3");
    // The record has no block for locales, so their reader is called directly.
    EXPECT_RAISES(TReader reader(kLater); TQoReader::ReadLocales(reader), Exception, "Unknown locale data version: 3");
    EXPECT_THROW(Load(dictionary, Component(kLanguages, "\1\2\2\2\4\2\0\0"sv)), EQoLingo);
    EXPECT_THROW(Load(dictionary, Component("\1\2\2\4\xFF\xFF\xFF\x7F\0"sv, kTranslations)), EReadError);
    // Each of these blocks loads with its own partner in the test above; joined crosswise they are
    // refused.
    EXPECT_THROW(Load(dictionary, Component(kLanguagesOfVersion1, kTranslations)), EReadError);

    OpenIn(dictionary, 1);
    EXPECT_EQ(dictionary.Translate("Open"), "Auf");
}

}  // namespace
}  // namespace lingotrove::test
