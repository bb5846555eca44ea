#include "hostile/harness/sweep.h"
#include "hostile/harness/type_library.h"

namespace lingotrove::test {
namespace {

/// A stream in memory of which one read or write goes wrong: it fails, or does only half of what it is asked.
class FailingStream final : public Implements<IStream> {
public:
    FailingStream(std::string bytes, int failingCall, HRESULT result)
        : m_bytes(std::move(bytes)), m_callsLeft(failingCall), m_result(result) {}

    bool HasFailed() const { return m_callsLeft <= 0; }

    STDMETHODIMP Read(void* buffer, ULONG size, ULONG* done) override {
        return Transfer(size, done,
                        [&](ULONG count) { return m_bytes.copy(static_cast<char*>(buffer), count, m_position); });
    }

    STDMETHODIMP Write(const void* buffer, ULONG size, ULONG* done) override {
        return Transfer(size, done, [&](ULONG count) {
            m_bytes.replace(m_position, count, static_cast<const char*>(buffer), count);
            return count;
        });
    }

    STDMETHODIMP Seek(LARGE_INTEGER, DWORD, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    STDMETHODIMP SetSize(ULARGE_INTEGER) override { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(IStream*, ULARGE_INTEGER, ULARGE_INTEGER*, ULARGE_INTEGER*) override { return E_NOTIMPL; }
    STDMETHODIMP Commit(DWORD) override { return S_OK; }
    STDMETHODIMP Revert() override { return E_NOTIMPL; }
    STDMETHODIMP LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Stat(STATSTG*, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP Clone(IStream**) override { return E_NOTIMPL; }

private:
    HRESULT Transfer(ULONG size, ULONG* done, const std::function<ULONG(ULONG)>& move) {
        const bool fails = --m_callsLeft == 0;
        const ULONG moved = move(fails ? size / 2 : size);
        m_position += moved;
        if (done) {
            *done = moved;
        }
        return fails ? m_result : S_OK;
    }

    std::string m_bytes;
    std::size_t m_position = 0;
    int m_callsLeft;
    HRESULT m_result;
};

/// Fails each call of the stream in turn, until `transfer` needs no more calls than those before it.
void FailEachCall(const std::string& bytes, const std::function<HRESULT(IStream*)>& transfer,
                  const std::function<void()>& afterFailure) {
    for (const HRESULT result : {STG_E_MEDIUMFULL, S_OK}) {
        for (int call = 1;; ++call) {
            const Step step("call " + std::to_string(call) + (FAILED(result) ? " fails" : " is cut short"));
            const auto stream = Make<FailingStream>(bytes, call, result);
            const bool failed = FAILED(transfer(stream.Get()));
            EXPECT_EQ(failed, stream->HasFailed());
            EXPECT_EQ(stream->References(), 1U);
            if (!stream->HasFailed()) {
                EXPECT_GT(call, 1);
                break;
            }
            afterFailure();
        }
    }
}

void SaveAndLoadThroughFailingStreams(const ActiveXControl& control) {
    const auto persistence = Require<IPersistStreamInit>(control.Control().Dispatch());
    const std::string saved = control.Save();
    FailEachCall(
        {}, [&](IStream* stream) { return persistence->Save(stream, TRUE); },
        [&] { EXPECT_EQ(control.Save(), saved); });

    const auto load = [&](IStream* stream) {
        control.Put("DictionaryName", "Changed");
        return persistence->Load(stream);
    };
    FailEachCall(saved, load, [&] { EXPECT_EQ(control.Get("DictionaryName"), "Changed"); });
}

using Streams = Sweep;

TEST_F(Streams, ThatFailAtAnyReadOrWriteFailTheCallAndChangeNothing) {
    for (const std::string& kind : DictionaryKinds()) {
        Trial(kind, "the dictionary", [](Scene& scene) { SaveAndLoadThroughFailingStreams(*scene.Dictionary.Get()); });
    }
    Trial("QoTestDictionary", "the translator",
          [](Scene& scene) { SaveAndLoadThroughFailingStreams(*scene.Translator.Get()); });
    Trial("QoFileDictionary", "embedded data that takes several reads", [&](Scene& scene) {
        sources.Folder.Write("texts.txt", "Open\t" + std::string(200'000, 'W'));
        scene.Dictionary->SetDesigning(true);
        scene.Dictionary->Put("Storage", 1);
        SaveAndLoadThroughFailingStreams(*scene.Dictionary.Get());
        // At run time the data that was loaded is saved again.
        scene.Dictionary->SetDesigning(false);
        SaveAndLoadThroughFailingStreams(*scene.Dictionary.Get());
    });
}

}  // namespace
}  // namespace lingotrove::test
