/*
 * Runs the ANSI and wide line readers over files, resources and a stream that fails, and checks
 * where lines end and which errors come out. ReadAll keeps the order that a reader needs: Name,
 * then Open, then ReadLine until Eof. The wide cases are the ANSI ones turned into UTF-16, so both
 * widths must split alike.
 */
#include "engine/text/line_reader.h"

#include <vector>

#include <gmock/gmock.h>

#include "platform/base/text.h"
#include "support/engine/utf16.h"
#include "support/raises.h"
#include "support/temporary_folder.h"

namespace lingotrove::test {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// Takes the base by rvalue reference, so a temporary of a derived reader can be passed and Char is
// deduced from its base class.
template <typename Char>
std::vector<std::basic_string<Char>> ReadAll(LineReader<Char>&& reader, const std::string& name) {
    reader.Name = name;
    reader.Open();
    std::vector<std::basic_string<Char>> lines;
    while (!reader.Eof()) {
        lines.emplace_back(reader.ReadLine());
    }
    return lines;
}

TEST(LineReader, EndsLinesAlikeInEveryEncoding) {
    const TemporaryFolder folder;
    const std::string filler(65535, 'x');  // puts the character behind it at the end of a block
    // A line end closes a line and does not open another: "a\n\n" gives two lines, not three. A
    // zero byte is ordinary text, and the s suffix keeps it in the string. Behind the filler, CR
    // is character 65,536, so the LF after it comes with the next block and must still belong to
    // the same line end.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"a\nb", {"a", "b"}},
        {"a\n\n", {"a", ""}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc\r", {"a", "b", "c"}},
        {"a\0b"s, {"a\0b"s}},
        {filler + "\r\nb", {filler, "b"}},
        {filler + "\rb", {filler, "b"}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(ReadAll(TQoAnsiReader(), folder.Write("ansi", text)), lines);

        std::vector<std::wstring> wideLines;
        std::ranges::transform(lines, std::back_inserter(wideLines), [](const auto& line) { return ToWide(line); });
        for (const auto order : {std::endian::little, std::endian::big}) {
            // Half a UTF-16 unit at the end of the file must not add a line, though its value is
            // that of a line feed.
            const std::string oddByte = "\n";
            EXPECT_EQ(ReadAll(TQoWideReader(), folder.Write("wide", Utf16File(ToWide(text), order) + oddByte)),
                      wideLines);
        }
    }
}

TEST(LineReader, RefusesWhatIsMissingOrNotUnicode) {
    const TemporaryFolder folder;
    const std::string missing = folder.PathOf("missing");
    // A missing file just answers false, whereas a missing resource raises, as checked below.
    EXPECT_FALSE(QoIsUnicodeFile(missing));
    EXPECT_RAISES(ReadAll(TQoAnsiReader(), missing), EInOutError, "Could not open the file " + missing);
    EXPECT_RAISES(ReadAll(TQoResourceWideReader(), "None"), EInOutError, "Could not open the resource None");
    EXPECT_RAISES(QoIsUnicodeResource("None"), EInOutError, "Could not open the resource None");

    // Too short for a mark in the first two cases, and a wrong one in the third: FF FF instead of
    // FF FE.
    for (const char* bytes : {"", "\xFF", "\xFF\xFFtext"}) {
        TQoWideReader reader;
        reader.Name = folder.Write("table", bytes);
        EXPECT_RAISES(reader.Open(), EQoNotUnicodeFile, "Not a Unicode file");
        EXPECT_FALSE(QoIsUnicodeFile(reader.Name)) << "which fails while the reader holds the file";
    }
}

TEST(LineReader, ReadsAWideResourceWithoutAMarkFromItsFirstUnit) {
    // The check demands a mark but the resource reader does not, and it must not drop the first
    // character in place of one.
    EXPECT_FALSE(QoIsUnicodeResource("Unmarked"));
    EXPECT_THAT(ReadAll(TQoResourceWideReader(), "Unmarked"), ElementsAre(L"one", L"two"));
}

TEST(LineReader, NeverTakesAFailedReadForTheEnd) {
    struct FailingStream : TCustomMemoryStream {
        std::string_view Bytes() const override { return "one\ntw"; }
        void Write(std::string_view /*bytes*/) override {}
        std::size_t Read(void* buffer, std::size_t count) override {
            // The first read delivers "one\ntw" and the next one throws. Taking that for the end
            // would return "tw" as a complete last line.
            return Position() == 0 ? TCustomMemoryStream::Read(buffer, count) : throw EInOutError("Gone");
        }
    };
    struct Reader : TQoBaseReader {
        std::unique_ptr<TStream> OpenStream() const override { return std::make_unique<FailingStream>(); }
    };
    EXPECT_RAISES(ReadAll(Reader(), ""), EInOutError, "Gone");
}

}  // namespace
}  // namespace lingotrove::test
