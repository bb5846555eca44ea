/*
 * Checks how a control's component is written to and read from streams, storages and data
 * transfers, from the bytes of a single record up to the states of IPersistStorage. Most tests
 * save a label, replace the control by a new one and load into that, so that the label can only
 * have come from the saved data. The failing cases look at what is left behind as well: the
 * component keeps its label, the control stays uninitialised, and the host's stream or storage
 * keeps its record.
 */
#include <ole2.h>

#include <gmock/gmock.h>

#include "activex/control/lamp.h"
#include "activex/control/media.h"
#include "activex/control/property_record.h"
#include "platform/base/handles.h"
#include "support/gui.h"
#include "support/raises.h"

namespace lingotrove::test {
namespace {

using namespace std::string_literals;

// Reading and writing share one seek position, so a test has to go back to the start before it
// reads what it wrote.
void Rewind(IStream* stream) {
    stream->Seek({}, STREAM_SEEK_SET, nullptr);
}

// The stream comes back rewound, ready for reading. TRUE makes it free its memory block on the
// last release.
ComPtr<IStream> StreamOf(std::string_view bytes) {
    const auto stream = Fetch<IStream>([](IStream** made) { return ::CreateStreamOnHGlobal(nullptr, TRUE, made); });
    stream->Write(bytes.data(), bytes.size(), nullptr);
    Rewind(stream.Get());
    return stream;
}

// Reads from the current position, not from the start, and moves it on. Content beyond 1000 bytes
// would be cut off.
std::string RestOf(IStream* stream) {
    std::string bytes(1000, 0);
    ULONG read = 0;
    stream->Read(bytes.data(), bytes.size(), &read);
    return bytes.substr(0, read);
}

// With no name given, the system makes a temporary file, which STGM_DELETEONRELEASE removes once
// the storage is released.
ComPtr<IStorage> NewStorage() {
    constexpr DWORD kMode = STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE | STGM_DELETEONRELEASE;
    return Fetch<IStorage>([](IStorage** made) { return ::StgCreateDocfile(nullptr, kMode, 0, made); });
}

// The index of -1 asks for the whole content rather than one piece of it.
FORMATETC Format(DWORD media, CLIPFORMAT format = PropsetFormat(), DWORD aspect = DVASPECT_CONTENT) {
    return {format, nullptr, aspect, -1, media};
}

/// A lamp whose frame window the system would not make, and which therefore has no component either.
ComPtr<IUnknown> LampWithoutFrame() {
    // A nonzero result for HCBT_CREATEWND makes the system give up the window. The lambda captures
    // nothing, as only then does it convert to the plain function pointer that the hook needs.
    const auto refuseFrames = [](int code, WPARAM window, LPARAM data) __attribute__((stdcall)) {
        const bool refused =
            code == HCBT_CREATEWND && ClassOf(reinterpret_cast<HWND>(window)) == "_OCX_TOCXFrameWrapper";
        return refused ? 1 : ::CallNextHookEx(nullptr, code, window, data);
    };
    // The hook covers this thread alone and is removed when the function returns, after the
    // control has been made, so later controls get their frames again.
    const UniqueHandle<HHOOK, &::UnhookWindowsHookEx> hook(
        ::SetWindowsHookExA(WH_CBT, refuseFrames, nullptr, ::GetCurrentThreadId()));
    return kLampEntry.Create(kLampEntry);
}

class Persistence : public LampTest {
protected:
    void Renew() { m_control = kLampEntry.Create(kLampEntry); }

    // Replaces the fixture's control, so interfaces fetched earlier still belong to the old one,
    // while Lamp() and As() afterwards mean the one loaded here.
    std::string LabelIn(IStorage* storage) {
        Renew();
        EXPECT_EQ(As<IPersistStorage>()->Load(storage), S_OK);
        return Lamp().Label;
    }
};

TEST(PropertyRecord, IsPaddedWithItsSignatureAndReadToItsEndOneAfterAnother) {
    // The data is padded to a multiple of four with the leading bytes of the signature: five bytes
    // of data get three more, six get two, and four get none.
    const std::pair<std::string, std::string> cases[]{
        {"abcd", ""}, {"abcde", "\x97\x01\x01"}, {"abcdef", "\x97\x01"}, {"abcdefg", "\x97"}};
    const auto stream = StreamOf("");
    std::string expected;
    for (const auto& [data, padding] : cases) {
        WritePropertyRecord(*stream.Get(), data);
        // The length takes four bytes, lowest first, so one character and three zeros do for these
        // short texts. The s suffix keeps the zeros, where a plain literal would end at the first.
        expected += "\x97\x01\x01\x97"s + static_cast<char>(data.size()) + "\0\0\0"s + data + padding;
    }
    Rewind(stream.Get());
    EXPECT_EQ(RestOf(stream.Get()), expected);
    Rewind(stream.Get());
    for (const auto& [data, padding] : cases) {
        EXPECT_EQ(ReadPropertyRecord(*stream.Get()), data);
    }
    // Nothing may be left over, which shows that reading the last record took its padding byte
    // too.
    EXPECT_EQ(RestOf(stream.Get()), "");

    // The length claims 4294967295 bytes, of which only five follow.
    EXPECT_RAISES(ReadPropertyRecord(*StreamOf("\x97\x01\x01\x97\xFF\xFF\xFF\xFF some").Get()), EReadError,
                  "The property record ends early");
}

TEST_F(Persistence, AStreamRestoresTheComponentOnlyWhenItsRecordIsWhole) {
    Lamp().Label = "Desk lamp";
    const auto stream = StreamOf("");
    ASSERT_EQ(As<IPersistStreamInit>()->Save(stream.Get(), TRUE), S_OK);
    Rewind(stream.Get());
    const std::string record = RestOf(stream.Get());
    // Eight bytes are the signature and the length, and record[4] is the length's low byte. Equal
    // sizes would mean no padding, and the loop below would then never cut a record within its
    // padding.
    ASSERT_NE(record.size(), 8 + static_cast<unsigned char>(record[4])) << "a record that has padding";

    Lamp().Label = "Hall";
    // Runs from an empty stream to a record that lacks just its last padding byte; every one of
    // them has to fail.
    for (std::size_t length = 0; length < record.size(); ++length) {
        EXPECT_EQ(As<IPersistStreamInit>()->Load(StreamOf(record.substr(0, length)).Get()), E_FAIL) << length;
    }
    EXPECT_EQ(As<IPersistStreamInit>()->Load(StreamOf("\x98" + record.substr(1)).Get()), E_FAIL);
    EXPECT_EQ(Lamp().Label, "Hall");
    EXPECT_EQ(As<IPersistStreamInit>()->Load(StreamOf(record).Get()), S_OK);
    EXPECT_EQ(Lamp().Label, "Desk lamp");

    // A control without a component succeeds without writing or reading a byte, so the position
    // stays at the start and the text is still there.
    m_control = kBareEntry.Create(kBareEntry);
    const auto untouched = StreamOf("mine");
    EXPECT_EQ(As<IPersistStreamInit>()->Save(untouched.Get(), TRUE), S_OK);
    EXPECT_EQ(As<IPersistStreamInit>()->Load(untouched.Get()), S_OK);
    EXPECT_EQ(RestOf(untouched.Get()), "mine");
}

TEST_F(Persistence, AStorageGoesThroughItsStatesAndIsLetGoOf) {
    const auto first = NewStorage();
    const auto second = NewStorage();
    ComPtr<IPersistStorage> persist = As<IPersistStorage>();
    // Until InitNew or Load has given the control a storage, these calls come out of order.
    EXPECT_EQ(persist->IsDirty(), E_UNEXPECTED);
    EXPECT_EQ(persist->Save(first.Get(), TRUE), E_UNEXPECTED);
    EXPECT_EQ(persist->HandsOffStorage(), E_UNEXPECTED);
    ASSERT_EQ(persist->InitNew(first.Get()), S_OK);
    EXPECT_EQ(persist->IsDirty(), S_FALSE);
    EXPECT_EQ(persist->Load(first.Get()), CO_E_ALREADYINITIALIZED);
    // No save has taken place yet that could be completed.
    EXPECT_EQ(persist->SaveCompleted(nullptr), E_UNEXPECTED);
    // The second label is shorter, so the load of "First" further down also shows that nothing of
    // the longer record gets in the way.
    for (const char* label : {"A long first label", "First"}) {
        Lamp().Label = label;
        EXPECT_EQ(persist->Save(first.Get(), TRUE), S_OK);
        EXPECT_EQ(persist->SaveCompleted(nullptr), S_OK);
    }

    // After handing off, the control may not hold the storage any more, and only the test's
    // reference remains. Saving stays refused until SaveCompleted brings a storage; a null one is
    // not enough here.
    EXPECT_EQ(persist->HandsOffStorage(), S_OK);
    EXPECT_EQ(ReferencesOf(first.Get()), 1U);
    EXPECT_EQ(persist->Save(first.Get(), TRUE), E_UNEXPECTED);
    EXPECT_EQ(persist->SaveCompleted(nullptr), E_UNEXPECTED);
    EXPECT_EQ(persist->SaveCompleted(second.Get()), S_OK);
    Lamp().Label = "Second";
    EXPECT_EQ(persist->Save(second.Get(), TRUE), S_OK);
    // This interface would keep the first control alive after LabelIn replaces it, along with any
    // hold that control has on the second storage.
    persist.Reset();

    EXPECT_EQ(LabelIn(second.Get()), "Second");
    // A count of 1 means that the old control let go of the storage and that the newly loaded one
    // holds no reference either.
    EXPECT_EQ(ReferencesOf(second.Get()), 1U);
    EXPECT_EQ(LabelIn(first.Get()), "First");
    Lamp().Label = "Changed after loading";
    EXPECT_EQ(As<IPersistStorage>()->Save(first.Get(), TRUE), S_OK);
    EXPECT_EQ(LabelIn(first.Get()), "Changed after loading");
}

TEST_F(Persistence, AStorageKeepsItsRecordWhenASaveFails) {
    const auto storage = NewStorage();
    Lamp().Label = "Saved";
    As<IPersistStorage>()->InitNew(storage.Get());
    for (const BOOL sameAsLoad : {FALSE, TRUE}) {
        EXPECT_EQ(As<IPersistStorage>()->Save(storage.Get(), sameAsLoad), S_OK);
    }
    EXPECT_EQ(LabelIn(storage.Get()), "Saved");

    // With its component destroyed the control has nothing to write. The save has to fail without
    // harming the record that is already in the storage.
    Lamp().Owner()->Destroy(Lamp());
    EXPECT_EQ(As<IPersistStorage>()->Save(storage.Get(), TRUE), E_FAIL);
    EXPECT_EQ(LabelIn(storage.Get()), "Saved");
}

TEST_F(Persistence, AControlWithoutItsComponentFailsEverySaveAndLoadAndLeavesTheHostsDataAlone) {
    Lamp().Label = "Kept";
    const auto storage = NewStorage();
    // With FALSE the storage is not the control's own, so no InitNew is needed first; with TRUE
    // the same call would give E_UNEXPECTED.
    ASSERT_EQ(As<IPersistStorage>()->Save(storage.Get(), FALSE), S_OK);
    const auto stream = StreamOf("");
    ASSERT_EQ(As<IPersistStreamInit>()->Save(stream.Get(), TRUE), S_OK);
    Rewind(stream.Get());
    const std::string record = RestOf(stream.Get());
    // The position is back at the start, so the later comparison notices both a changed byte and a
    // read or write that moved it.
    Rewind(stream.Get());

    m_control = LampWithoutFrame();
    ASSERT_EQ(Control().FrameForm(), nullptr);
    EXPECT_EQ(As<IPersistStreamInit>()->Save(stream.Get(), TRUE), E_FAIL);
    EXPECT_EQ(As<IPersistStreamInit>()->Load(stream.Get()), E_FAIL);
    EXPECT_EQ(RestOf(stream.Get()), record);

    const auto persist = As<IPersistStorage>();
    EXPECT_EQ(persist->Load(storage.Get()), E_FAIL);
    // A failed load leaves the control as if no storage had ever been given.
    EXPECT_EQ(persist->IsDirty(), E_UNEXPECTED);
    EXPECT_EQ(persist->Save(storage.Get(), FALSE), E_FAIL);

    const auto data = As<IDataObject>();
    FORMATETC format = Format(TYMED_ISTORAGE);
    STGMEDIUM medium{};
    EXPECT_EQ(data->GetData(&format, &medium), E_FAIL);
    // An untouched medium leaves the caller nothing to release.
    EXPECT_EQ(medium.tymed, static_cast<DWORD>(TYMED_NULL));
    // From here on the test supplies the medium. FALSE in SetData leaves its ownership with the
    // test, whose own pointer releases the storage.
    medium.tymed = TYMED_ISTORAGE;
    medium.pstg = storage.Get();
    EXPECT_EQ(data->GetDataHere(&format, &medium), E_FAIL);
    EXPECT_EQ(data->SetData(&format, &medium, FALSE), E_FAIL);
    EXPECT_EQ(LabelIn(storage.Get()), "Kept");
}

TEST_F(Persistence, AForeignStorageLoadsAsNothingAndADamagedOneFails) {
    const auto storage = NewStorage();
    // A storage without a contents stream is no error; the component just keeps its empty label.
    EXPECT_EQ(LabelIn(storage.Get()), "");

    ComPtr<IStream> contents;
    ASSERT_EQ(CreateContentsStream(*storage.Get(), contents), S_OK);
    WritePropertyRecord(*contents.Get(), "no component");
    // Streams in a storage are opened for exclusive use, so Load could not open this one while the
    // test still held it. The record itself is whole, but its data is no component.
    contents.Reset();
    Renew();
    EXPECT_EQ(As<IPersistStorage>()->Load(storage.Get()), E_FAIL);
    EXPECT_EQ(As<IPersistStorage>()->IsDirty(), E_UNEXPECTED);
}

TEST_F(Persistence, TransfersTheRecordInStreamsAndStorages) {
    // Where the caller allows several media, a storage is preferred to a stream, and a stream is
    // chosen over global memory.
    const std::pair<DWORD, DWORD> offers[]{{TYMED_ISTREAM | TYMED_ISTORAGE, TYMED_ISTORAGE},
                                           {TYMED_ISTREAM | TYMED_HGLOBAL, TYMED_ISTREAM}};
    for (const auto& [allowed, chosen] : offers) {
        Lamp().Label = "Moved";
        FORMATETC format = Format(allowed);
        STGMEDIUM medium{};
        ASSERT_EQ(As<IDataObject>()->GetData(&format, &medium), S_OK);
        ASSERT_EQ(medium.tymed, chosen);
        // The format still names two media. GetData picks one of them, while GetDataHere is
        // expected to refuse.
        EXPECT_EQ(As<IDataObject>()->GetDataHere(&format, &medium), DV_E_FORMATETC);
        if (chosen == TYMED_ISTREAM) {
            Rewind(medium.pstm);
        }
        Renew();
        // The stream and storage pointers share one place in the medium's union, so this holds
        // whichever came back. SetData with TRUE hands the medium over to the control, and once
        // that has released it only this reference is left.
        const ComPtr<IUnknown> carrier(medium.pstm);
        EXPECT_EQ(As<IDataObject>()->SetData(&format, &medium, TRUE), S_OK);
        EXPECT_EQ(Lamp().Label, "Moved");
        EXPECT_EQ(ReferencesOf(carrier.Get()), 1U);
    }
}

TEST_F(Persistence, ATransferReportsWhatItCannotDo) {
    const auto data = As<IDataObject>();
    const struct {
        FORMATETC format;
        HRESULT query;
    } refused[]{
        {Format(TYMED_HGLOBAL), S_OK},
        {Format(TYMED_MFPICT, CF_METAFILEPICT), S_FALSE},
        {Format(TYMED_ISTREAM, PropsetFormat(), DVASPECT_ICON), DV_E_FORMATETC},
    };
    // The entries are const and the interface takes a plain FORMATETC pointer, hence the copy. The
    // query's answer does not foretell the transfer: global memory passes with S_OK, yet GetData
    // refuses it.
    for (auto [format, query] : refused) {
        STGMEDIUM medium{};
        EXPECT_EQ(data->QueryGetData(&format), query);
        EXPECT_EQ(data->GetData(&format, &medium), DV_E_FORMATETC);
    }

    const auto storage = NewStorage();
    ComPtr<IStream> stream;
    CreateContentsStream(*storage.Get(), stream);
    // The stream has to be closed before it can be opened again, this time for reading only.
    // GetDataHere then cannot write to it, and SetData finds no record in it.
    stream.Reset();
    storage->OpenStream(L"Contents", nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &stream);
    STGMEDIUM emptyAndReadOnly{};
    emptyAndReadOnly.tymed = TYMED_ISTREAM;
    emptyAndReadOnly.pstm = stream.Get();
    FORMATETC format = Format(TYMED_ISTREAM);
    EXPECT_EQ(data->GetDataHere(&format, &emptyAndReadOnly), E_FAIL);
    EXPECT_EQ(data->SetData(&format, &emptyAndReadOnly, FALSE), E_FAIL);
    // Now the format asks for a storage while the medium is a stream, and the mismatch is reported
    // before any transfer.
    format = Format(TYMED_ISTORAGE);
    EXPECT_EQ(data->GetDataHere(&format, &emptyAndReadOnly), DV_E_FORMATETC);
}

}  // namespace
}  // namespace lingotrove::test
