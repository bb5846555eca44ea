/*
 * Runs the sample script from a temporary copy that has its dictionary folder beside it, and
 * compares what it prints.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "end_to_end/environment.h"
#include "end_to_end/scripts.h"

namespace lingotrove::test {
namespace {

TEST(Examples, TheScriptListsTheLanguagesOfTheCodePage) {
    const TemporaryFolder folder;
    CopySampleDictionary(folder);
    std::filesystem::copy(SourcePath("examples/dictionary.vbs"), folder.Path());

    const std::string printed = RunScriptFile(folder.PathOf("dictionary.vbs"));

    // The French line is checked only up to its label, which leaves its text and number open.
    EXPECT_THAT(printed, testing::StartsWith("English: Teapot, 1,234.50\nGerman: Teekanne, 1.234,50\nFrench: "));
    EXPECT_THAT(printed, testing::Not(testing::HasSubstr("Russian")));
}

}  // namespace
}  // namespace lingotrove::test
