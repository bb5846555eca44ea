/*
 * Checks that dictionaries register themselves under numbered names, that the oldest living one is
 * the default, and how stored settings are read with a fallback.
 */
#include "engine/dictionary/registry.h"

#include <optional>

#include <gtest/gtest.h>

#include "engine/configuration.h"
#include "support/engine/memory_dictionary.h"
#include "support/private_settings.h"

namespace lingotrove::test {
namespace {

TEST(DictionaryRegistry, NamesEachDictionaryAndMakesTheOldestTheDefault) {
    EXPECT_EQ(QoDefaultDictionary(), nullptr);
    // Optional, so that it can be destroyed before the two younger ones.
    std::optional<MemoryDictionary> first(std::in_place);
    MemoryDictionary second;
    MemoryDictionary third;
    EXPECT_EQ(first->DictionaryName, "Dictionary1");
    second.Open();
    EXPECT_FALSE(QoIsDefaultDictionaryOpen());

    first.reset();
    EXPECT_EQ(QoDefaultDictionary(), &second);
    EXPECT_TRUE(QoIsDefaultDictionaryOpen());
    // The number 1 is free again but is not reused. This temporary is gone after the statement, so
    // index 2 is out of range below.
    EXPECT_EQ(MemoryDictionary().DictionaryName, "Dictionary4");
    EXPECT_EQ(Dictionaries().FindByName("Dictionary3"), &third);
    EXPECT_EQ(Dictionaries().FindByName("dictionary3"), nullptr);
    EXPECT_THROW(Dictionaries().GetItem(2), EListError);
}

TEST(Configuration, AMissingValueGivesTheDefaultAndOneOfAnotherTypeAnError) {
    const PrivateSettings settings;
    EXPECT_EQ(QoReadConfigString("Detect", "2"), "2");
    settings.Set("Detect", "");
    // An empty value that is stored counts as a value and does not give way to the default.
    EXPECT_EQ(QoReadConfigString("Detect", "2"), "");
    EXPECT_EQ(QoReadConfigString("RootDir", "."), ".");
    settings.Set("Detect", 1);
    EXPECT_THROW(QoReadConfigString("Detect", "2"), ERegistryError);
}

}  // namespace
}  // namespace lingotrove::test
