/*
 * Saves dictionary controls in the ways a container can and loads the result into new ones. Plain
 * properties are compared one by one for each kind of control, records written back to back into
 * one stream must be read back to back, and embedded texts must work without their files and
 * survive a second save. SavedInStorageAndTransferred gives the bytes from a storage and from a
 * data transfer, which have to equal those of an ordinary save.
 */
#include <functional>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "end_to_end/dictionaries/fixtures.h"
#include "support/gui.h"

namespace lingotrove::test {
namespace {

using Properties = std::map<std::string, Value>;

/// What a container that keeps its document in a storage finds there, and what one that copies the control is given.
std::vector<std::string> SavedInStorageAndTransferred(const ActiveXControl& control) {
    // The storage lies in global memory, and TRUE has that memory freed with the last reference to
    // the byte array.
    ComPtr<ILockBytes> bytes;
    Check(::CreateILockBytesOnHGlobal(nullptr, TRUE, bytes.GetAddressOf()));
    ComPtr<IStorage> storage;
    Check(::StgCreateDocfileOnILockBytes(bytes.Get(), STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0,
                                         storage.GetAddressOf()));
    // FALSE tells the control that this is not the storage it was loaded from, so it has to write
    // everything.
    Check(Require<IPersistStorage>(control.Control().Dispatch())->Save(storage.Get(), FALSE));
    ComPtr<IStream> contents;
    // The control keeps its record in a stream of this name. A stream within a storage can be
    // opened in exclusive mode only.
    Check(storage->OpenStream(L"Contents", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, contents.GetAddressOf()));

    // Registering a name that is already registered gives the same number, so control and test
    // agree on the format by its name.
    FORMATETC format{static_cast<CLIPFORMAT>(::RegisterClipboardFormatA("{FB8F0821-0164-101B-84ED-08002B2EC713}")),
                     nullptr, DVASPECT_CONTENT, -1, TYMED_ISTREAM};
    STGMEDIUM medium{};
    Check(Require<IDataObject>(control.Control().Dispatch())->GetData(&format, &medium));
    // Copied before the medium is released, because the release may destroy the stream.
    const std::string transferred = BytesOf(*medium.pstm);
    ::ReleaseStgMedium(&medium);
    return {BytesOf(*contents.Get()), transferred};
}

TEST(DictionaryPersistence, EveryKindKeepsItsPropertiesAndNoPassword) {
    // Properties that every kind of control has. They are merged into each entry of the table
    // below.
    const Properties common{{"DictionaryName", "Shop"}, {"Language", 2}, {"PrimaryLanguage", 7},
                            {"SubLanguage", 3},         {"Binding", 2},  {"CheckLevel", 1},
                            {"MissingTranslation", 3},  {"Options", 5},  {"Euro", 2}};
    const std::map<std::string, Properties> kinds{
        {"File", {{"FileName", "t.txt"}, {"LanguageFileName", "l.txt"}, {"LocaleFileName", "o.txt"}, {"Storage", 2}}},
        {"Binary", {{"FileName", "t.lxd"}, {"Storage", 2}}},
        {"User", {}},
        {"DB", {}},
        {"Server",
         {{"Address", "texts.example"},
          {"Port", 77},
          {"TimeOut", 88},
          {"UserName", "ann"},
          {"RemoteDictionaryName", "r"}}},
        {"ODBC",
         {{"Datasource", "d"},
          {"UserName", "ann"},
          {"TableName", "t"},
          {"LanguageTableName", "l"},
          {"LocaleTableName", "o"}}},
        {"Test",
         {{"TestType", 1},
          {"TestPrimary", 8},
          {"ReplaceChar", "#"},
          {"ReductionChar", "ab"},
          {"SingleByteOptions", 19},
          {"From1To5", 1},
          {"From6To10", 2},
          {"From11To20", 3},
          {"From21To30", 4},
          {"From31To50", 5},
          {"Over50", 6},
          {"ExpandChar", "+"},
          {"LastChar", "$"},
          {"UseDoubleByteChars", false}}},
    };

    // Taken by value, because the common properties are added to the copy.
    for (auto [kind, properties] : kinds) {
        SCOPED_TRACE(kind);
        properties.insert(common.begin(), common.end());
        const std::string progId = "Qo" + kind + "Dictionary.Ctrl";
        Form form("frmShop");
        ActiveXControl& designed = form.Embed(progId, "Designed");
        for (const auto& [name, value] : properties) {
            designed.Put(name, value);
        }
        // The password can be written but reads back as empty, so it cannot go through the
        // comparison of properties. A search of the saved bytes stands in for that.
        if (kind == "Server" || kind == "ODBC") {
            designed.Put("Password", "swordfish");
            EXPECT_EQ(designed.Get("Password"), "");
        }
        const std::string saved = designed.Save();
        EXPECT_THAT(saved, testing::Not(testing::HasSubstr("swordfish")));

        const ActiveXControl& loaded = form.Embed(progId, "Loaded", saved);
        for (const auto& [name, value] : properties) {
            EXPECT_EQ(loaded.Get(name), value) << name;
        }
    }
}

// Seeking by zero bytes from the current position moves nothing and reports where the stream
// stands.
ULONGLONG PositionOf(IStream& stream) {
    ULARGE_INTEGER position{};
    Check(stream.Seek({}, STREAM_SEEK_CUR, &position));
    return position.QuadPart;
}

TEST(DictionaryPersistence, ControlsSavedOneAfterAnotherIntoOneStreamLoadInTurn) {
    // Names one character apart give records that end in every amount of padding.
    const std::string names[]{"Shop", "Shops", "Shopsx", "Shopsxy"};
    ComPtr<IStream> stream;
    Check(::CreateStreamOnHGlobal(nullptr, TRUE, stream.GetAddressOf()));
    std::vector<ULONGLONG> ends;
    std::set<ULONGLONG> paddings;
    {
        // This form ends with the block, so the controls that wrote the records are gone before
        // the first one is loaded.
        Form form("frmShop");
        for (const std::string& name : names) {
            const ActiveXControl& control = form.Embed("QoFileDictionary.Ctrl", name);
            control.Put("DictionaryName", name);
            const ULONGLONG start = PositionOf(*stream.Get());
            Check(Require<IPersistStreamInit>(control.Control().Dispatch())->Save(stream.Get(), TRUE));
            ends.push_back(PositionOf(*stream.Get()));
            // BytesOf gives the stream from its beginning, so the records of the earlier controls
            // are cut off.
            const std::string record = BytesOf(*stream.Get()).substr(start);
            // A record starts with eight bytes, the last four of which hold the length of the
            // data. What remains after header and data is padding: a record of 56 bytes with a
            // length of 45 has 56 - 8 - 45 = 3.
            paddings.insert(record.size() - 8 - *reinterpret_cast<const std::uint32_t*>(record.data() + 4));
        }
    }
    // Stops the test if the names no longer produce all four amounts, since the loading below
    // would then prove less than it seems to.
    ASSERT_EQ(paddings, (std::set<ULONGLONG>{0, 1, 2, 3}));

    FORMATETC format{static_cast<CLIPFORMAT>(::RegisterClipboardFormatA("{FB8F0821-0164-101B-84ED-08002B2EC713}")),
                     nullptr, DVASPECT_CONTENT, -1, TYMED_ISTREAM};
    // Two ways into the same loading code: the stream itself, and a data transfer that carries the
    // stream.
    const std::function<HRESULT(IUnknown*)> loaders[]{
        [&](IUnknown* control) { return Require<IPersistStreamInit>(control)->Load(stream.Get()); },
        [&](IUnknown* control) {
            // FALSE in SetData and no object for the release leave the stream with the test, which
            // needs it for the next control.
            STGMEDIUM medium{.tymed = TYMED_ISTREAM, .pstm = stream.Get(), .pUnkForRelease = nullptr};
            return Require<IDataObject>(control)->SetData(&format, &medium, FALSE);
        },
    };
    for (const auto& load : loaders) {
        // Each loader reads all the records again from the start.
        Check(stream->Seek({}, STREAM_SEEK_SET, nullptr));
        Form form("frmShop");
        for (std::size_t index = 0; index < std::size(names); ++index) {
            const ActiveXControl& control = form.Embed("QoFileDictionary.Ctrl", "Loaded" + std::to_string(index));
            EXPECT_EQ(load(control.Control().Dispatch()), S_OK) << names[index];
            // Loading must stop right behind the padding of its own record. One byte off, and the
            // next control would take the rest for its header.
            EXPECT_EQ(PositionOf(*stream.Get()), ends[index]) << names[index];
            EXPECT_EQ(control.Get("DictionaryName"), names[index]);
        }
    }
}

TEST(DictionaryPersistence, EmbeddedDataNeedsNoFilesAndIsSavedAgainAtRunTime) {
    for (const std::string kind : {"File", "Binary"}) {
        SCOPED_TRACE(kind);
        const std::string progId = "Qo" + kind + "Dictionary.Ctrl";
        std::string saved;
        {
            // The folder ends with this block, before the saved data is loaded, so the loaded
            // control has to live on what was saved.
            const TemporaryFolder folder;
            Form form("frmShop");
            form.SetDesigning(true);
            const ActiveXControl& designed = form.Embed(progId, "Dictionary");
            if (kind == "File") {
                // A line holds the native text and then one text for each language, parted by
                // tabs.
                designed.Put("FileName", folder.Write("texts.txt", "Open\tAvaa\r\n"));
                // The five columns are the names in English and in the language itself, the
                // primary language, the list of sub-languages and the default one. Empty columns
                // keep their tabs, or the later ones would move up.
                designed.Put("LanguageFileName",
                             folder.Write("languages.txt", "Native\t\t0\t\t0\r\nFinnish\tsuomi\t11\t\t1\r\n"));
            } else {
                designed.Put("FileName", WriteSampleLxd(folder));
            }
            // Under this setting a save carries the contents of the files, not just their names.
            designed.Put("Storage", 1);
            designed.Put("Language", 1);
            saved = designed.Save();
        }

        Form form("frmShop");
        const ActiveXControl& loaded = form.Embed(progId, "Dictionary", saved);
        loaded.Call("Open");
        EXPECT_EQ(loaded.Call("Translate", "Open"), "Avaa");

        // A program that saves its document saves the data again, whichever way, and goes on as it was.
        std::string resaved;
        std::vector<std::string> others;
        // Saving at run time must neither ask nor complain, so any message box fails the test.
        EXPECT_THAT(MessageBoxesOf([&] {
                        resaved = loaded.Save();
                        others = SavedInStorageAndTransferred(loaded);
                    }),
                    testing::IsEmpty());
        EXPECT_THAT(others, testing::Each(resaved));
        EXPECT_EQ(loaded.Call("IsOpen"), true);
        EXPECT_EQ(loaded.Call("Translate", "Open"), "Avaa");
        // Loads what the loaded control saved, which shows that the data was passed on whole and
        // not just the properties.
        const ActiveXControl& reloaded = form.Embed(progId, "Reloaded", resaved);
        reloaded.Call("Open");
        EXPECT_EQ(reloaded.Call("Translate", "Open"), "Avaa");
    }
}

TEST(DictionaryPersistence, ValuesWithoutANameDoNotCostTheOtherProperties) {
    Form form("frmShop");
    const ActiveXControl& designed = form.Embed("QoTestDictionary.Ctrl", "Designed");
    EXPECT_EQ(FailureOf([&] { designed.Put("Binding", 99); }).ExceptionResult, static_cast<HRESULT>(0x800A017C))
        << "a value outside the enumeration is refused before it can be saved";
    // Sets every bit, of which the control keeps the lowest four: -1 & 15 = 15.
    designed.Put("Options", -1);
    // A property of one character takes the first of a longer text, "x" of "xyz", and turns an
    // empty text into the null character.
    designed.Put("ReplaceChar", "");
    designed.Put("LastChar", "xyz");

    const ActiveXControl& loaded = form.Embed("QoTestDictionary.Ctrl", "Loaded", designed.Save());
    EXPECT_EQ(loaded.Get("Options"), 15);
    // Built with a length, because a literal "\0" would end at once and compare as an empty text.
    EXPECT_EQ(loaded.Get("ReplaceChar"), std::string(1, '\0'));
    EXPECT_EQ(loaded.Get("LastChar"), "x");
}

}  // namespace
}  // namespace lingotrove::test
