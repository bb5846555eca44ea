/*
 * Feeds rows of a chosen width to ReadLanguageRow and ReadLocaleRow and checks what stands in for
 * the columns that are missing. Row cuts one delimited line to that width and fails the test when
 * columns are read out of order.
 */
#include "backends/odbc/table_rows.h"

#include <gtest/gtest.h>

#include "backends/sample_locale.h"
#include "engine/text/parser.h"
#include "platform/base/text.h"

namespace lingotrove::test {
namespace {

/// The first columns of a line with '|' between them. Like many a driver, it gives them only from left to right.
class Row final : public TableRow {
public:
    Row(const std::string& line, std::size_t columns) {
        for (TQoStringParser parser(line, '|'); m_values.size() < columns;) {
            m_values.push_back(parser.ReadString());
        }
    }

    int ColumnCount() override { return static_cast<int>(m_values.size()); }
    int Integer(int column) override { return StrToInt(Text(column)); }
    // The exchange yields the column read before and stores this one, so going back or reading a
    // column twice fails; -1 lets column 0 come first. Integer passes through here and obeys the
    // same order.
    std::string Text(int column) override {
        EXPECT_GT(column, std::exchange(m_last, column));
        return m_values.at(column);
    }

private:
    std::vector<std::string> m_values;
    int m_last = -1;
};

TEST(TableRows, ALanguageTakesWhatItsRowLacksFromTheSystem) {
    const auto read = [](std::size_t columns) {
        Row row("Russian|Russkij|25|1,2|2|Arial|9|1|77|866|xx|RU,MD|MD", columns);
        TQoLanguage l;
        ReadLanguageRow(row, l);
        EXPECT_EQ(std::tuple(l.EnglishName, l.NativeName, l.Primary, l.GetAllSubs(), l.DefaultSub),
                  std::tuple("Russian", "Russkij", 25, "1,2", 2));
        return std::tuple(l.FontName, l.FontSize, l.Options.Bits(), int{l.Charset}, l.CodePage, l.ISOLanguage,
                          l.GetISOAllCountries(), l.ISODefaultCountry);
    };
    EXPECT_EQ(read(13), std::tuple("Arial", 9, 1, 77, 866, "xx", "RU,MD", "MD"));
    // The row's 866 and xx differ from the system's 1251 and ru, which shows where each value came
    // from. Nine columns still supply the charset 77; seven do not.
    EXPECT_EQ(read(9), std::tuple("Arial", 9, 1, 77, 1251, "ru", "", "RU"));
    EXPECT_EQ(read(7), std::tuple("Arial", 9, 0, RUSSIAN_CHARSET, 1251, "ru", "", "RU"));
    EXPECT_EQ(read(5), std::tuple("", 0, 0, RUSSIAN_CHARSET, 1251, "ru", "", "RU"));
}

TEST(TableRows, ALocaleHasItsOptionalColumnsSinglyOrInPairs) {
    std::string line = "7|3|unread|EL|NL|EC|NC|1252|1|S|2|9||,,|3|-|sd|ld|:|am|pm|1|1|2|7|6|2";
    for (int name = 1; name <= 38; ++name) {
        line += "|n" + std::to_string(name);
    }
    const auto read = [&](std::size_t columns) {
        // 27 columns precede the 38 names, so WL and WC are columns 66 and 67, and the full line
        // has 72.
        Row row(line + "|WL|WC|1|de|AT|1|204", columns);
        TQoLocale locale;
        ReadLocaleRow(row, locale);
        return locale;
    };

    TQoLocale expected = SampleLocale();
    expected.ThousandSeparator = ' ';
    expected.TimeMarkPosition = qotmPrefix;
    EXPECT_EQ(read(72), expected);
    expected.Charset = ANSI_CHARSET;
    EXPECT_EQ(read(71), expected);
    expected.IsCustom = false;
    expected.ISOLanguage = expected.ISOCountry = "";
    // 69 columns end at de, without its country, and half a pair counts as none. Likewise 66 end
    // at WL, so both Win16 names stay empty.
    EXPECT_EQ(read(69), expected);
    expected.TimeMarkPosition = qotmSuffix;
    expected.Win16LanguageName = expected.Win16CountryName = "";
    EXPECT_EQ(read(66), expected);
}

}  // namespace
}  // namespace lingotrove::test
