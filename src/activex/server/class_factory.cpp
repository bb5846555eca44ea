/*
 * Turns a class identifier into a COM class factory that creates objects through the matching
 * registration record. Controls and pages share one template for creation and locking, and differ
 * in how they report an exception during creation. A factory refers to its record without copying
 * it, so the record must outlive the factory.
 */
#include "activex/server/class_factory.h"

#include <algorithm>
#include <exception>

#include "activex/server/register_table.h"
#include "platform/base/guard.h"

namespace lingotrove {
namespace {

/// What the factories of controls and of pages share. Neither kind of object can be aggregated.
template <typename Entry>
class ClassFactory : public ComObject<IClassFactory> {
public:
    explicit ClassFactory(const Entry& entry) : m_entry(entry) {}

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        if (!object) {
            return E_POINTER;
        }
        *object = nullptr;
        if (outer) {
            return CLASS_E_NOAGGREGATION;
        }
        HRESULT result = E_UNEXPECTED;
        // The temporary pointer lives until the statement ends. If the object lacks the interface,
        // it is released here and the host gets QueryInterface's own result, without
        // ReportFailure.
        Guard([&] { result = m_entry.Create(m_entry)->QueryInterface(iid, object); },
              [&](const std::exception& error) { result = ReportFailure(error); });
        return result;
    }

    STDMETHODIMP LockServer(BOOL lock) override {
        return Guard(E_UNEXPECTED, [&] {
            // One count serves all factories, and CanUnloadNow reads it.
            int& count = RegisterTable().LockCount;
            // An unlock at 0 leaves 0; a count of -1 would keep CanUnloadNow from answering true.
            count = lock ? count + 1 : std::max(count - 1, 0);
            return S_OK;
        });
    }

private:
    virtual HRESULT ReportFailure(const std::exception& error) = 0;

    const Entry& m_entry;
};

class TClassFactory final : public ClassFactory<TOleRegisterEntry> {
public:
    using ClassFactory::ClassFactory;

private:
    // The box is modal, so the host gets its result only after the user has closed it.
    HRESULT ReportFailure(const std::exception& error) override {
        ::MessageBoxA(nullptr, error.what(), "Control Creation Error", MB_TASKMODAL | MB_ICONERROR);
        return E_UNEXPECTED;
    }
};

class TPropertyPageClassFactory final : public ClassFactory<TPropertyPageRegisterEntry> {
public:
    using ClassFactory::ClassFactory;

private:
    // A page fails without a message, and with this one code whatever was raised.
    HRESULT ReportFailure(const std::exception& /*error*/) override { return E_OUTOFMEMORY; }
};

}  // namespace

ComPtr<IClassFactory> CreateClassFactory(REFCLSID classId) {
    if (const auto* control = RegisterTable().FindControl(classId)) {
        return MakeCom<TClassFactory>(*control);
    }
    if (const auto* page = RegisterTable().FindPage(classId)) {
        return MakeCom<TPropertyPageClassFactory>(*page);
    }
    return nullptr;
}

}  // namespace lingotrove
