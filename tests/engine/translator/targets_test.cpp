/*
 * Checks which properties a translator's target list selects and how that list is stored. Streams
 * are built by hand as bytes, so the tests pin the stored format itself and not just that writer
 * and reader agree. Reading and writing go through a whole translator, with an ancestor where only
 * differences are to be saved.
 */
#include "engine/translator/targets.h"

#include <gtest/gtest.h>

#include "engine/translator/translator.h"
#include "platform/components/reader.h"
#include "platform/components/writer.h"
#include "support/raises.h"

namespace lingotrove::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

const TQoTargetProperty kCaptions{"", "Caption"};
const TQoTargetProperty kNoEditText{"TEdit", "Text", TargetKind::Exclusion};

std::string Saved(TQoTranslator& translator, TQoTranslator* ancestor = nullptr) {
    TWriter writer;
    writer.WriteComponent(translator, ancestor);
    return writer.Bytes();
}

std::string TranslatorWith(const std::string& properties) {
    // The s suffix is needed because the literal contains zero bytes; as a plain C string it would
    // end at the first of them.
    return "LTC1\x07\x0DTQoTranslator\x07\x00\x01"s + properties + '\0';
}

std::string TargetsDataOfVersion(char version) {
    // Holds the same two items as kCaptions and kNoEditText. "Caption" is a literal of its own
    // because its C is a hexadecimal digit and would be drawn into the escape before it.
    return TranslatorWith("\x07\x0BTargetsData\x01\x02"s + version + "\x02\x02" +  //
                          "\x01\x07\x00\x07\x07"s + "Caption" + "\x02\x00\x00"s +  //
                          "\x01\x07\x05TEdit\x07\x04Text\x02\x01\x00\x00"s);
}

TEST(Targets, MatchByWildcardsAndAnExclusionHolds) {
    TQoTargetProperties targets;
    for (const TQoTargetProperty& item : {kCaptions,
                                          {"", "Text"},
                                          kNoEditText,
                                          {"TLabel", ""},
                                          {"", ""},
                                          {"TMenu", ""},
                                          {"TMenu", "", TargetKind::Exclusion}}) {
        targets.Add(item);
    }
    // Names match whole and regardless of case: tlabel fits, TLabel2 does not. TMenu's caption
    // fits two of the targets, but the exclusion wins. The item with both names empty selects
    // nothing, otherwise the button's Hint would be a target.
    const struct {
        const char* className;
        const char* property;
        bool isTarget;
    } cases[] = {
        {"TButton", "CAPTION", true}, {"TButton", "Hint", false}, {"tedit", "text", false},    {"TMemo", "Text", true},
        {"tlabel", "Hint", true},     {"TLabel2", "Hint", false}, {"TMenu", "Caption", false},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(targets.IsTarget(each.className, each.property), each.isTarget) << each.className << each.property;
    }
    EXPECT_TRUE(targets.IsClassTarget("TLABEL"));
    EXPECT_FALSE(targets.IsClassTarget("TMenu"));
    EXPECT_FALSE(targets.IsClassTarget("TButton"));
}

TEST(Targets, AreStoredWithTheTranslatorAndJoinThoseOfAnAncestor) {
    TQoTranslator ancestor;
    EXPECT_EQ(Saved(ancestor), TranslatorWith(""));
    ancestor.Targets.Add(kCaptions);
    ancestor.Targets.Add(kNoEditText);
    EXPECT_EQ(Saved(ancestor), TargetsDataOfVersion(1));

    TQoTranslator heir;
    heir.Targets.Add(kNoEditText);
    TReader(TargetsDataOfVersion(0)).ReadComponent(heir);
    // Reading joins the stored items to those present: the exclusion is not doubled and keeps its
    // place in front. The order now differs from the ancestor's, but that alone must not count as
    // a difference to save.
    EXPECT_THAT(heir.Targets.Items(), ElementsAre(kNoEditText, kCaptions));
    EXPECT_THAT(Saved(heir, &ancestor), Not(HasSubstr("TargetsData")));

    heir.Targets.Add({"", "Hint"});
    TQoTranslator difference;
    TReader(Saved(heir, &ancestor)).ReadComponent(difference);
    EXPECT_THAT(difference.Targets.Items(), ElementsAre(TQoTargetProperty{"", "Hint"}));
}

TEST(Targets, TheOlderFormReplacesTheListAndUnknownOrDamagedDataIsRefused) {
    TQoTranslator translator;
    translator.Targets.Add(kNoEditText);
    // This form carries no version and replaces the list, so the exclusion added before is gone.
    TReader(TranslatorWith("\x07\x0CTargets.Data\x01\x02\x01\x07\x05TMemo\x07\x05Lines\x00"s))
        .ReadComponent(translator);
    EXPECT_THAT(translator.Targets.Items(), ElementsAre(TQoTargetProperty{"TMemo", "Lines"}));

    EXPECT_RAISES(TReader(TargetsDataOfVersion(2)).ReadComponent(translator), EQoLingo,
                  "Unknown target properties data version: 2");
    const std::string whole = TargetsDataOfVersion(1);
    // Cuts the data at each length short of the whole, so an end at any byte must raise an error.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(TReader(whole.substr(0, size)).ReadComponent(translator), EReadError) << size;
    }
}

}  // namespace
}  // namespace lingotrove::test
